#pragma once
// The fridge's gear lock "fridge2", played inside its zoom zone once both
// controllers are in: each press turns the three gears under the input
// lock for 0.3 s, a move that does not win saves the state into the entry
// of win_fridge2, and {7, 7, 7} ends the puzzle, whose win sequence the
// room's rows hold. Skip and reset come from the mini-game frame's buttons.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_pharmacy/gearlock_state.h"
#include "game/levels/level2/rm_pharmacy/gearlock_view.h"

namespace game::level2 {

class FridgeGearLock {
 public:
  static constexpr const char* kName = "fridge2";
  static constexpr const char* kWinEvent = "win_fridge2";
  static constexpr const char* kZone = "zz_fridge2";
  static constexpr const char* kSavedField = "state";
  static constexpr double kWinWait = 0.6;

  // `owner` is the room the lock stands in; `win` its win sequence.
  FridgeGearLock(const GameModule& owner, StepFn win);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's PreOpen, Open and Close.
  ZoneHooks Hooks();
  // Builds the lock once per module life: the saved state or the start.
  void Init();
  // The mini-game frame, while the lock is due.
  void ShowFrame() const;
  void Press(int button);
  void Skip();
  void Reset();

  bool Built() const { return built_; }
  const GearLockModel::State& Gears() const { return state_.gears; }

  // The objects the lock names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  bool Expedition() const;
  // Not won, and both controllers in.
  bool Due() const;
  // Built, not ending, no move under way: the input lock taken for this one.
  bool TakesMove();
  void Move(GearLockModel::State to, bool is_reset);
  void MoveEnd();
  void Won();
  void LoadSaved();

  const GameModule& owner_;
  StepFn win_;
  GearLockView view_;
  GearLockState state_;
  RoomPuzzle puzzle_;
  bool built_ = false;
  // From the winning state on: no button takes a press any more.
  bool ending_ = false;
  bool moving_ = false;
};

}  // namespace game::level2
