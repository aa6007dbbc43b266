#pragma once
// The rings' state and rules, without the scene: each ring's turn position
// 0 to 7, a click's step on, the start and the mark, and their form in the
// saved entry.
#include <array>
#include <string>

#include "platform/value.h"

namespace game::levelext {

class RingsModel {
 public:
  static constexpr int kRings = 5;
  static constexpr int kPositions = 8;
  using Positions = std::array<int, kRings>;
  static constexpr Positions kStart = {2, 5, 3, 7, 4};
  static constexpr Positions kMark = {0, 0, 0, 0, 0};

  // The ring's angle at a position: an eighth of a turn a step.
  static double Angle(int position);

  int Position(int ring) const { return state_[ring - 1]; }
  const Positions& State() const { return state_; }
  // Ring `ring` one position on, 7 to 0; false for a ring that is none.
  bool Turn(int ring);
  void Reset() { state_ = kStart; }
  void Skip() { state_ = kMark; }
  bool IsWin() const { return state_ == kMark; }

  // `state`: the five positions; `value` is left empty.
  void Write(platform::Value& entry) const;
  // An absent `state` is the start; otherwise five whole numbers 0 to 7.
  // False, with the reason, when it fails (then nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  Positions state_ = kStart;
};

}  // namespace game::levelext
