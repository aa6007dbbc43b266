#pragma once
// The false wall's search for six objects on the mini task panel: started
// by the tongs and at each opening of the zone, paused when it closes, won
// through the shared completion dialog, whose closing gives the land map.
// The finds live in the `found` list of its win event; the skip and reset
// buttons do not serve the search.
#include <string>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search_model.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search_state.h"

namespace game::level1 {

class FakewallSearch {
 public:
  static constexpr const char* kName = "fakewall";
  static constexpr const char* kZone = "zz_fakewall";
  static constexpr const char* kWinEvent = "win_fakewall";

  // `owner` is the room the wall stands in.
  explicit FakewallSearch(const GameModule& owner);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's callbacks and the objects' clicks, after the room's rows.
  void Define();
  void Start();

 private:
  World& world() const;
  bool Running() const;
  // A saved find must name one of the six tasks and its own object; any
  // other row would delete whatever it names, so it goes, with a trace.
  void DropUnknownFinds();
  void TaskComplete(const std::string& task);
  void PreOpen();
  void PreClose();
  void Won();

  const GameModule& owner_;
  // The panel shows the finds itself: no show of its own.
  FakewallSearchModel model_;
  FakewallSearchState state_{model_};
  RoomPuzzle puzzle_;
};

}  // namespace game::level1
