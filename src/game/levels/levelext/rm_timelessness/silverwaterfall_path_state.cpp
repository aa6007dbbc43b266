#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_state.h"

#include <cstddef>

namespace game::levelext {

using Model = SilverwaterfallPathModel;

std::optional<std::vector<int>> SilverwaterfallPathState::FromSaved(const platform::Value& saved) {
  if (!saved.is_array() || saved.size() >= static_cast<std::size_t>(Model::kWayLength))
    return std::nullopt;
  std::vector<int> route;
  for (const platform::Value& v : saved) {
    if (!v.is_number_integer()) return std::nullopt;
    const auto direction = v.get<long long>();
    if (direction < 1 || direction > Model::kDirections) return std::nullopt;
    route.push_back(static_cast<int>(direction));
  }
  return route;
}

platform::Value SilverwaterfallPathState::ToSaved(const std::vector<int>& route) {
  platform::Value saved = platform::Value::array();
  for (int direction : route) saved.push_back(direction);
  return saved;
}

bool SilverwaterfallPathState::Load(const platform::Value& saved) {
  const std::optional<std::vector<int>> route = FromSaved(saved);
  if (!route) return false;
  model_.state = *route;
  return true;
}

}  // namespace game::levelext
