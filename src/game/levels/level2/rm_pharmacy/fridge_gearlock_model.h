#pragma once
// The fridge's gear lock as numbers: three gears of eight positions, three
// buttons that each turn every gear one step in its own direction, and the
// angle each position shows. Pure rules, no scene: the lock and the tests
// share them.
#include <array>

namespace game::level2 {

class FridgeGearLockModel {
 public:
  static constexpr int kGears = 3;
  static constexpr int kPositions = 8;
  using State = std::array<int, kGears>;

  static constexpr State kStart = {0, 0, 0};
  static constexpr State kWin = {7, 7, 7};
  // Row = button, column = gear: what one press adds.
  static constexpr std::array<std::array<int, kGears>, kGears> kSteps = {
      {{1, 1, -1}, {-1, 1, 1}, {1, -1, 1}}};
  // The angle of each position as a fraction of a full turn; the first step
  // is wider than the others, as the gears are drawn.
  static constexpr std::array<double, kPositions> kTurns = {0.0,   0.150, 0.275, 0.400,
                                                            0.525, 0.650, 0.775, 0.900};

  // The state after pressing `button` (1 to 3); any other button changes nothing.
  static State Pressed(const State& state, int button);
  // Whether the buttons can reach the state from the start.
  static bool Reachable(const State& state);
  // How many states the buttons can reach from the start.
  static int ReachableCount();
  // The angle of a position in radians.
  static double Angle(int position);

  State gears = kStart;
};

}  // namespace game::level2
