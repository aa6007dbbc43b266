#pragma once
// The fridge's gear lock "fridge2", played inside its zoom zone once both
// controllers are in: each press turns the three gears under the input
// lock for 0.3 s (the short way round, or wiggling in place on a reset), a
// move that does not win saves the state into the entry of win_fridge2,
// and {7, 7, 7} ends the puzzle, whose win sequence the room's rows hold.
// Skip and reset come from the mini-game frame's buttons.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_pharmacy/fridge_gearlock_model.h"
#include "game/levels/level2/rm_pharmacy/fridge_gearlock_state.h"

namespace game::level2 {

class FridgeGearLock {
 public:
  static constexpr const char* kName = "fridge2";
  static constexpr const char* kWinEvent = "win_fridge2";
  static constexpr const char* kZone = "zz_fridge2";
  static constexpr const char* kSavedField = "state";
  static constexpr const char* kRoot = "obj_fridge2_mmg_root";
  static constexpr double kWinWait = 0.6;
  static constexpr double kTurnSeconds = 0.3;
  static constexpr double kWiggle = 0.1;
  // The toolkit's tweens ease in and out.
  static constexpr int kEase = 3;

  // `owner` is the room the lock stands in; `win` its win sequence.
  FridgeGearLock(const GameModule& owner, StepFn win);

  static std::string Button(int button) { return "obj_fridge2_turn_" + std::to_string(button); }
  static std::string Gear(int gear) { return "obj_fridge2_mmg_item_" + std::to_string(gear); }
  // The words under a gear for the position it stands in, and over it for
  // the one it belongs in.
  static std::string Reading(int gear, int position) {
    return "spr_fridge2_gear_" + std::to_string(gear) + "_at_" + std::to_string(position);
  }
  static std::string Goal(int gear) { return "spr_fridge2_gear_goal_" + std::to_string(gear); }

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
  const FridgeGearLockModel::State& Gears() const { return model_.gears; }

  // The objects the lock names, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  // Not won, and both controllers in.
  // Built, not ending, no move under way: the input lock taken for this one.
  bool TakesMove();
  void Move(FridgeGearLockModel::State to, bool is_reset);
  void MoveEnd();
  void Won();
  void LoadSaved();

  // The pictures: root input on, the buttons bound, the gears set at once.
  void Build();
  void Bind(int button);
  void SetAtOnce() const;
  void ShowPositions() const;
  // The gears turned to the model's state; `end` runs 0.3 s later, whatever moved.
  void Turn(bool is_reset, StepFn end) const;
  void Wiggle(const std::string& gear, double at) const;
  void RootInput(bool on) const;

  const GameModule& owner_;
  StepFn win_;
  FridgeGearLockModel model_;
  FridgeGearLockState state_{model_};
  RoomPuzzle puzzle_;
  bool built_ = false;
  // From the winning state on: no button takes a press any more.
  bool ending_ = false;
  bool moving_ = false;
};

}  // namespace game::level2
