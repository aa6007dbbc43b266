#pragma once
// The summoning ground's search for six objects in one fixed order, on the
// mini task panel: the zone's icon group stands in for the text list and
// shows only the next object's icon, and only that object takes a click.
// Started by the gargoyle figurine and at each opening of the zone, paused
// when it closes, won through the shared completion dialog, whose closing
// gives the clothing code.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/levelext/rm_stashofancestors/summoning_search_model.h"
#include "game/levels/levelext/rm_stashofancestors/summoning_search_state.h"

namespace game::levelext {

class SummoningSearch {
 public:
  static constexpr const char* kName = "summoningground";
  static constexpr const char* kZone = "zz_summoningground";
  static constexpr const char* kWinEvent = "win_summoningground";
  static constexpr const char* kOpener = "use_gargoylefigurine";
  static constexpr const char* kIcons = "obj_summoningground_mho_panel";
  static constexpr const char* kReward = "spr_summoningground_win";

  // `owner` is the room the summoning ground lies in.
  explicit SummoningSearch(const GameModule& owner);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's callbacks and the objects' clicks, after the room's rows.
  void Define();
  void Start();
  // The room's PreOpen: the room view loses the copies of what was found.
  void RoomPreOpen();

  // The objects the search names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool Running() const;
  // The saved finds are checked and written back before anything reads them.
  void CheckSavedFinds();
  int Found() const;
  // Icon and input of the k-th object: only the next one's on.
  void ShowNext(int found) const;
  void TaskComplete(int k);
  void PreOpen();
  void PreClose();
  void Won();

  const GameModule& owner_;
  SummoningSearchModel model_;
  SummoningSearchState state_{model_};
  RoomPuzzle puzzle_;
};

}  // namespace game::levelext
