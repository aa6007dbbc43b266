#include "game/levels/level2/rm_theresasroom/map_route_state.h"

namespace game::level2 {

bool MapRouteState::Load(const platform::Value& saved) {
  const std::vector<int>& winning = MapRouteModel::kWinning;
  if (!saved.is_array() || saved.empty() || saved.size() >= winning.size()) return false;
  std::vector<int> out;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const platform::Value& v = saved[i];
    if (!v.is_number() || v.get<double>() != winning[i]) return false;
    out.push_back(winning[i]);
  }
  model_.route = std::move(out);
  return true;
}

}  // namespace game::level2
