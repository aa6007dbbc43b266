#pragma once
// The crack in the wall as rules: 17 points, five of them the crack in its
// order, the others decoys that each right point offers more of. The step
// is the point to find next, 1 to 5 (0 before the first is offered).
#include <array>
#include <vector>

namespace game::level1 {

class CrackInTheWallModel {
 public:
  static constexpr int kPoints = 17;
  static constexpr int kSteps = 5;

  // The points offered as step `step` begins (1 to 5); the sixth list, empty,
  // follows the fifth point.
  static const std::vector<int>& Pool(int step);

  // Whether a click on `point` counts at all: the crack is in play.
  bool InPlay() const { return step >= 1 && step <= kSteps; }
  bool IsNext(int point) const { return point == step; }
  bool Last() const { return step >= kSteps; }

  int step = 0;
};

}  // namespace game::level1
