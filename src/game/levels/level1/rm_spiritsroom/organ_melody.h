#pragma once
// The organ melody's saved state: the position of the next note to play.
#include <nlohmann/json.hpp>

#include "game/levels/common/room_pattern/room_puzzle.h"

namespace game::level1 {

class MelodyState : public PuzzleState {
 public:
  static constexpr int kLength = 5;

  void Reset() override {
    cur_note = 1;
    winning = false;
  }
  platform::Value Save() const override { return cur_note; }
  // A whole number from 1 to 6 (6: the melody is complete).
  bool Load(const platform::Value& saved) override;
  // The room shows the targets as it loads them.
  void Show() override {}

  int cur_note = 1;
  // Set when the win animation starts: keys ending together win once.
  bool winning = false;
};

}  // namespace game::level1
