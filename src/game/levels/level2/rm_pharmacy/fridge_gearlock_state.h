#pragma once
// The gear lock's saved state: the three positions as `state` of the win
// event's entry, checked on the way in.
#include <optional>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_pharmacy/fridge_gearlock_model.h"

namespace game::level2 {

class FridgeGearLockState : public PuzzleState {
 public:
  using State = FridgeGearLockModel::State;

  explicit FridgeGearLockState(FridgeGearLockModel& model) : model_(model) {}

  // A saved state: three whole numbers from 0 to 7 the buttons can reach;
  // nothing for anything else (a save is outside input).
  static std::optional<State> FromSaved(const platform::Value& saved);
  static platform::Value ToSaved(const State& state);

  void Reset() override { model_.gears = FridgeGearLockModel::kStart; }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  FridgeGearLockModel& model_;
};

}  // namespace game::level2
