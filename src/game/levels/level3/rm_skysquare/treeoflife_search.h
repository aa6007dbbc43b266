#pragma once
// The tree of life's search for six objects in one fixed order, on the
// mini task panel: the strip of pictures stands in for the text list and
// shows only the next object's picture, and only that object takes a
// click. Started by the stash handle and at each opening of the zone,
// paused when it closes, won through the shared completion dialog, whose
// closing gives the heart of darkness.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_skysquare/treeoflife_search_model.h"
#include "game/levels/level3/rm_skysquare/treeoflife_search_state.h"

namespace game::level3 {

class TreeOfLifeSearch {
 public:
  static constexpr const char* kName = "treeoflife3";
  static constexpr const char* kZone = "zz_treeoflife3";
  static constexpr const char* kWinEvent = "win_treeoflife3";
  static constexpr const char* kOpener = "use_stashhandle3";
  static constexpr const char* kStrip = "obj_treeoflife3_mho_panel";

  // `owner` is the room the tree stands in.
  explicit TreeOfLifeSearch(const GameModule& owner);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's callbacks and the objects' clicks, after the room's rows.
  void Define();
  void Start();

  // The objects the search names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool Running() const;
  // The saved finds are checked and written back before the panel reads them.
  void CheckSavedFinds();
  int Found() const;
  // Picture and input of the k-th object: only the next one's on.
  void ShowNext(int found) const;
  void TaskComplete(int k);
  void PreOpen();
  void PreClose();
  void Won();

  const GameModule& owner_;
  TreeOfLifeSearchModel model_;
  TreeOfLifeSearchState state_{model_};
  RoomPuzzle puzzle_;
};

}  // namespace game::level3
