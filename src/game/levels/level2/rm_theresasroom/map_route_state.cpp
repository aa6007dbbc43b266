/*
 * Turns the route into a saved list and accepts back only a proper beginning of the winning route.
 */
#include "game/levels/level2/rm_theresasroom/map_route_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level2 {

platform::Value MapRouteState::Save() const { return platform::Value(model_.route); }

bool MapRouteState::Load(const platform::Value& saved) {
  const std::vector<int>& winning = MapRouteModel::kWinning;
  // The whole route is a win, never a saved state.
  const platform::Value* steps = saved::List(saved, winning.size() - 1);
  if (!steps || steps->empty()) return false;
  std::vector<int> out;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    // Each entry must match its place: [1, 2, 5] loads, [1, 2, 6] fails.
    if (saved::Whole((*steps)[i], winning[i], winning[i]) != winning[i]) return false;
    out.push_back(winning[i]);
  }
  // Assigned only after the whole list passed, so a failed load leaves the model untouched.
  model_.route = std::move(out);
  return true;
}

}  // namespace game::level2
