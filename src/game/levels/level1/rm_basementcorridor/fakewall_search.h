#pragma once
// The false wall's search for six objects in any order, from the text list
// of the mini task panel: started by the tongs and at each opening of the
// zone, paused when it closes, won through the shared completion dialog,
// whose closing gives the land map. The fifth find also lifts the map's
// overlay. The skip and reset buttons do not serve the search.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_search.h"

namespace game::level1 {

class FakewallSearch : public OrderedSearch {
 public:
  static constexpr const char* kName = "fakewall";
  static constexpr const char* kZone = "zz_fakewall";
  static constexpr const char* kWinEvent = "win_fakewall";
  static constexpr const char* kOpener = "use_irontongs";
  static constexpr int kTasks = 6;

  // `owner` is the room the wall stands in.
  explicit FakewallSearch(const GameModule& owner) : OrderedSearch(owner, Spec()) {}

  static OrderedSearchSpec Spec();
  static std::string Object(int k) { return "spr_fakewall_" + OrderedFinds::Task(k); }
};

}  // namespace game::level1
