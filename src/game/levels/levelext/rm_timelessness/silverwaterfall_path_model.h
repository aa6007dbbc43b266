#pragma once
// The silver waterfall's path as numbers: a route of fourteen steps in four
// directions entered one by one, walked out from the start cell once it is
// full, and won only by the one route that reaches the goal. Pure rules, no
// scene: the puzzle and the tests share them.
#include <array>
#include <vector>

namespace game::levelext {

class SilverwaterfallPathModel {
 public:
  // 1 up, 2 down, 3 left, 4 right.
  static constexpr int kDirections = 4;
  static constexpr int kWayLength = 14;
  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  static constexpr Cell kStart = {7, 2};
  static constexpr Cell kGoal = {1, 6};
  static constexpr std::array<int, kWayLength> kWinRoute = {1, 1, 4, 4, 1, 3, 1,
                                                            4, 1, 4, 2, 4, 1, 1};
  // Cell {1, 1} and the distance between neighbours, in the root's frame.
  static constexpr double kFieldX = 12.0;
  static constexpr double kFieldY = -106.0;
  static constexpr double kCellSize = 32.0;

  enum class Result { Continue, Win, Lose };

  static Cell Moved(Cell from, int direction);
  static double X(Cell cell) { return kFieldX + kCellSize * (cell.column - 1); }
  static double Y(Cell cell) { return kFieldY + kCellSize * (cell.row - 1); }
  // The arrow's and a footprint's angle for a direction, in radians.
  static double Angle(int direction);
  static bool ValidDirection(int direction) { return direction >= 1 && direction <= kDirections; }
  static std::vector<int> WinRoute() { return {kWinRoute.begin(), kWinRoute.end()}; }

  // Appends a direction while the route is not full; false otherwise.
  bool Press(int direction);
  // The end of a move: fewer than fourteen entries go on; a full route is
  // walked up to its first wrong step (kept in `anim_way`) and judged.
  Result Check();
  void Reset() { state.clear(); }
  void Skip() { state = WinRoute(); }

  std::vector<int> state{};
  std::vector<int> anim_way{};
};

}  // namespace game::levelext
