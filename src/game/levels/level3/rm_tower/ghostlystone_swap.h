#pragma once
// The ghostly stone's swap game "ghostlystone3", played inside its zoom
// zone: eight stones on eight positions, two swapped at a time. It is built
// at the zone's first opening whatever the progress and takes input only
// while its root does; every click, skip and reset runs under the input
// lock, a move that does not win saves the order into the entry of
// win_ghostlystone3, and the home order hands over to the room's win.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap_model.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap_state.h"

namespace game::level3 {

class GhostlyStoneSwap {
 public:
  static constexpr const char* kName = "ghostlystone3";
  static constexpr const char* kWinEvent = "win_ghostlystone3";
  static constexpr const char* kZone = "zz_ghostlystone3";
  static constexpr const char* kSavedField = "state";
  static constexpr const char* kRoot = "obj_ghostlystone3_mmg";
  static constexpr double kMoveSeconds = 0.3;
  static constexpr double kShake = 5.0;
  static constexpr double kLiftedDepth = 30.0;
  static constexpr double kRestingDepth = 25.0;

  // `owner` is the room the stone stands in; `win` its win sequence.
  GhostlyStoneSwap(const GameModule& owner, StepFn win);

  static std::string Stone(int stone) { return "spr_ghostlystone3_item_" + std::to_string(stone); }
  static std::string Position(int position) {
    return "obj_ghostlystone3_pos_" + std::to_string(position);
  }

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's PreOpen, Open and Close.
  ZoneHooks Hooks();
  // Builds the game once per module life: the saved order or the start.
  void Init();
  // Root input on and the mini-game entered, while the game is due.
  void MakePlayable() const;
  void ClickStone(int stone);
  void Skip();
  void Reset();

  bool Built() const { return built_; }
  const GhostlyStoneSwapModel& Model() const { return model_; }

  // The objects the game names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  // Not won, and its prerequisites done.
  bool Due() const;
  // Built and no move under way: the input lock taken for this one.
  bool TakesMove();
  void MoveEnd();
  void Won();
  void LoadSaved();

  // The pictures.
  void Build();
  void Bind(int stone);
  void Tint(int stone, bool selected) const;
  void PlaceAtOnce() const;
  // Every stone to its position in the order; those already there shake
  // when `shake`; `end` runs 0.3 s later, whatever moved.
  void Slide(bool shake, StepFn end) const;
  void SlideOne(int stone, bool lift) const;
  void ShakeOne(int stone) const;
  void Swap(int first, int second);
  void RootInput(bool on) const;

  const GameModule& owner_;
  StepFn win_;
  GhostlyStoneSwapModel model_;
  GhostlyStoneSwapState state_{model_};
  RoomPuzzle puzzle_;
  // The positions as the scene data places them, relative to the root.
  std::vector<std::pair<double, double>> places_;
  bool built_ = false;
  bool moving_ = false;
};

}  // namespace game::level3
