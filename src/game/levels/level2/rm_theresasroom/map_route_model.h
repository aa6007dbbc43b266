#pragma once
// The route on the map as rules: ten points joined by nineteen roads; from
// point 1 the player traces the one route 1, 2, 5, 9, 6, 7, 10 point by
// point. A route that leaves it is lost and starts over.
#include <array>
#include <utility>
#include <vector>

namespace game::level2 {

class MapRouteModel {
 public:
  static constexpr int kPoints = 10;
  static const std::array<std::pair<int, int>, 19> kRoads;
  static const std::vector<int> kWinning;

  // The road between two points, 1 to 19; 0 for none.
  static int RoadBetween(int a, int b);

  void Reset() { route = {1}; }
  // Not on the route yet, and a road away from its end.
  bool Takes(int point) const;
  bool Won() const;
  bool Lost() const;

  std::vector<int> route{1};
};

}  // namespace game::level2
