/*
 * Converts the order to an array of eight numbers for the save and back; reading goes through
 * FromSaved, so an order reaches the model only after it has passed the checks.
 */
#include "game/levels/level3/rm_tower/ghostlystone_swap_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using Model = GhostlyStoneSwapModel;

std::optional<GhostlyStoneSwapState::Order> GhostlyStoneSwapState::FromSaved(
    const platform::Value& saved) {
  const platform::Value* stones = saved::ListOf(saved, static_cast<std::size_t>(Model::kStones));
  if (!stones) return std::nullopt;
  Order order{};
  for (int stone = 0; stone < Model::kStones; ++stone) {
    // This checks one number's range; repeats are caught below, since eight numbers from 1 to 8
    // can still contain a double.
    const std::optional<int> position = saved::Int((*stones)[stone], 1, Model::kStones);
    if (!position) return std::nullopt;
    order[stone] = *position;
  }
  if (!Model::IsArrangement(order)) return std::nullopt;
  return order;
}

platform::Value GhostlyStoneSwapState::ToSaved(const Order& order) {
  platform::Value saved = platform::Value::array();
  for (int position : order) saved.push_back(position);
  return saved;
}

platform::Value GhostlyStoneSwapState::Save() const { return ToSaved(model_.order); }

// On false the model keeps the order it had, and the caller decides what to start from.
bool GhostlyStoneSwapState::Load(const platform::Value& saved) {
  const std::optional<Order> order = FromSaved(saved);
  if (!order) return false;
  model_.order = *order;
  return true;
}

}  // namespace game::level3
