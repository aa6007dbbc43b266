/*
 * Decides by road table and winning route which points can be clicked and whether the route is won
 * or lost. The route must never be empty, since Takes reads its last point.
 */
#include "game/levels/level2/rm_theresasroom/map_route_model.h"

#include <algorithm>

namespace game::level2 {

const std::array<std::pair<int, int>, 19> MapRouteModel::kRoads = {{
    {1, 2}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {2, 6},  {3, 6},  {3, 7}, {4, 5},  {4, 8},
    {5, 6}, {5, 8}, {5, 9}, {6, 7}, {6, 9}, {6, 10}, {7, 10}, {8, 9}, {9, 10},
}};
const std::vector<int> MapRouteModel::kWinning = {1, 2, 5, 9, 6, 7, 10};

int MapRouteModel::RoadBetween(int a, int b) {
  for (std::size_t k = 0; k < kRoads.size(); ++k) {
    const auto& [x, y] = kRoads[k];
    // Roads work both ways: 5 to 9 and 9 to 5 are both 13. Reordering the table renumbers the road
    // sprites.
    if ((x == a && y == b) || (x == b && y == a)) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool MapRouteModel::Takes(int point) const {
  const bool free = std::find(route.begin(), route.end(), point) == route.end();
  return free && RoadBetween(route.back(), point) != 0;
}

bool MapRouteModel::Won() const { return route == kWinning; }

bool MapRouteModel::Lost() const {
  // {1, 2, 6} is lost at its third point, where 5 is due.
  for (std::size_t j = 0; j < route.size(); ++j)
    if (j >= kWinning.size() || route[j] != kWinning[j]) return true;
  return false;
}

}  // namespace game::level2
