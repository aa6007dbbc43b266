/*
 * Moves the path puzzle's route between the model and a saved array. Save writes the model's state
 * through ToSaved; Load passes the saved value through FromSaved and assigns the model only after
 * the whole list has been accepted, so a rejected save leaves the current route as it was.
 */
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_state.h"

#include <nlohmann/json.hpp>

#include <cstddef>

#include "game/shared/profile/saved_state.h"

namespace game::levelext {

using Model = SilverwaterfallPathModel;

std::optional<std::vector<int>> SilverwaterfallPathState::FromSaved(const platform::Value& saved) {
  // A whole way is a win, never a saved state.
  const platform::Value* steps =
      saved::List(saved, static_cast<std::size_t>(Model::kWayLength) - 1);
  if (!steps) return std::nullopt;
  std::vector<int> route;
  for (const platform::Value& v : *steps) {
    const std::optional<int> direction = saved::Int(v, 1, Model::kDirections);
    // One bad step rejects the whole list, not just its tail: 1, 2, 9 gives nothing rather than 1,
    // 2.
    if (!direction) return std::nullopt;
    route.push_back(*direction);
  }
  return route;
}

platform::Value SilverwaterfallPathState::ToSaved(const std::vector<int>& route) {
  platform::Value saved = platform::Value::array();
  for (int direction : route) saved.push_back(direction);
  return saved;
}

platform::Value SilverwaterfallPathState::Save() const { return ToSaved(model_.state); }

bool SilverwaterfallPathState::Load(const platform::Value& saved) {
  const std::optional<std::vector<int>> route = FromSaved(saved);
  if (!route) return false;
  model_.state = *route;
  return true;
}

}  // namespace game::levelext
