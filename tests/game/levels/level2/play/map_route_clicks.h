#pragma once
// The route on the map of Theresa's room, clicked point by point from
// point 1 along the one winning route.
#include <vector>

#include "game/levels/level2/rm_theresasroom/map_route.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> MapRouteClicks() {
  using game::level2::MapRoute;
  std::vector<PlayStep> steps;
  for (int v : MapRoute::kWinning) {
    if (v == 1) continue;  // the route starts on it
    steps.push_back(play::Click(MapRoute::Point(v), 0.6).Expect(HintExpect::MiniGame));
  }
  // The win waits half a second before the way to the forest plays.
  steps.back() = steps.back().Settle(1.0);
  return steps;
}

}  // namespace testing_support::level2_visits
