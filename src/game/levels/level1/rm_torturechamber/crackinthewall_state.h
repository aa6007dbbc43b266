#pragma once
// The crack's saved state: the step, as `value` of the win event's entry.
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall_model.h"

namespace game::level1 {

class CrackInTheWallState : public PuzzleState {
 public:
  explicit CrackInTheWallState(CrackInTheWallModel& model) : model_(model) {}

  void Reset() override { model_.step = 0; }
  platform::Value Save() const override;
  // A whole number from 1 to 5.
  bool Load(const platform::Value& saved) override;

 private:
  CrackInTheWallModel& model_;
};

}  // namespace game::level1
