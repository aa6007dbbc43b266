#pragma once
// Agatha's power's saved state: the round, the count of signs lit and their
// texts, as `puzzle` of the win event's entry. What it saves is checked when
// it is read back: a save is outside input.
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_castlekitchen/agathapower_model.h"

namespace game::level1 {

class AgathaPowerState : public PuzzleState {
 public:
  explicit AgathaPowerState(AgathaPowerModel& model) : model_(model) {}

  // Round 1 set up, nothing lit.
  void Reset() override { model_.Reset(); }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  AgathaPowerModel& model_;
};

}  // namespace game::level1
