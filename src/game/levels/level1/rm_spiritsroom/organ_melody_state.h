#pragma once
// The organ melody's saved state: the position of the next note to play, as
// `cur_note` of the win event's entry.
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level1/rm_spiritsroom/organ_melody_model.h"

namespace game::level1 {

class OrganMelodyState : public PuzzleState {
 public:
  explicit OrganMelodyState(OrganMelodyModel& model) : model_(model) {}

  void Reset() override { model_.Reset(); }
  platform::Value Save() const override;
  // A whole number from 1 to 6 (6: the melody is complete).
  bool Load(const platform::Value& saved) override;

 private:
  OrganMelodyModel& model_;
};

}  // namespace game::level1
