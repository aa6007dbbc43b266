#pragma once
// The relief's state and rules, without the scene: each segment's state,
// which segments an arrow steps and which way, the wrap, the solved state
// and their form in the saved entry.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace game::level2 {

// One segment's part of a move.
struct SegmentStep {
  int segment = 0;
  int from = 0;
  int to = 0;
};

// An arrow: which way it steps and the segments it moves, its own first
// (the own segment's animation ends the move).
struct MovementArrow {
  std::string_view id;
  int step = 0;
  std::vector<int> segments;
};

class MovementModel {
 public:
  static constexpr int kSegments = 8;
  static constexpr int kStates = 3;
  static constexpr int kSolved = 3;

  static const std::vector<MovementArrow>& Arrows();
  // Nothing for an id the table does not hold.
  static const MovementArrow* FindArrow(std::string_view id);
  // A state stepped by -1 or +1, wrapping within 1..3.
  static int Wrap(int state);
  // Every step some arrow can make a segment take, in segment order.
  static std::vector<SegmentStep> AllSteps();

  // Every segment at state 1, with nothing saved yet.
  MovementModel() { state_.fill(1); }

  // Every segment at state 1, to be saved as such.
  void Reset();
  int State(int segment) const { return state_[segment - 1]; }
  // What the arrow would do from the present states; empty for an unknown id.
  std::vector<SegmentStep> Plan(std::string_view arrow) const;
  // The move done: each segment takes its new state.
  void Apply(const std::vector<SegmentStep>& move);
  bool IsWin() const;

  // `cur_value`: the eight states, or an empty list while nothing is kept.
  void Write(platform::Value& entry) const;
  // An absent or empty `cur_value` changes nothing; otherwise it must be
  // eight whole numbers 1..3. False, with the reason, when it fails (then
  // nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  std::array<int, kSegments> state_{};
  // Whether a move or a reset has given the states something to save.
  bool kept_ = false;
};

}  // namespace game::level2
