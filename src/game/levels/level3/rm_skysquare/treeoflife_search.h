#pragma once
// The tree of life's search for six objects in one fixed order, on the
// mini task panel: the strip of pictures shows only the next object's
// picture. Started by the stash handle and at each opening of the zone,
// won through the shared completion dialog, whose closing gives the heart
// of darkness.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_search.h"

namespace game::level3 {

class TreeOfLifeSearch : public OrderedSearch {
 public:
  static constexpr const char* kName = "treeoflife3";
  static constexpr const char* kZone = "zz_treeoflife3";
  static constexpr const char* kWinEvent = "win_treeoflife3";
  static constexpr const char* kOpener = "use_stashhandle3";
  static constexpr const char* kStrip = "obj_treeoflife3_mho_panel";
  static constexpr int kTasks = 6;

  // `owner` is the room the tree stands in.
  explicit TreeOfLifeSearch(const GameModule& owner) : OrderedSearch(owner, Spec()) {}

  static OrderedSearchSpec Spec();
  static std::string Object(int k) { return "spr_treeoflife3_" + OrderedFinds::Task(k); }
  static std::string Picture(int k) { return "spr_treeoflife3_mho_icon_" + std::to_string(k); }
  // The objects the search names, for the room's content declaration.
  static std::vector<std::string> Objects();
};

}  // namespace game::level3
