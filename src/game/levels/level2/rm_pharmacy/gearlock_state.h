#pragma once
// The gear lock's live state as the room puzzle saves and loads it: the
// three positions, checked on the way in, drawn at once by the view.
#include <nlohmann/json.hpp>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_pharmacy/gearlock_model.h"
#include "game/levels/level2/rm_pharmacy/gearlock_view.h"

namespace game::level2 {

class GearLockState : public PuzzleState {
 public:
  explicit GearLockState(const GearLockView& view) : view_(view) {}

  void Reset() override { gears = GearLockModel::kStart; }
  platform::Value Save() const override { return GearLockModel::ToSaved(gears); }
  bool Load(const platform::Value& saved) override;
  void Show() override { view_.SetAtOnce(gears); }

  GearLockModel::State gears = GearLockModel::kStart;

 private:
  const GearLockView& view_;
};

}  // namespace game::level2
