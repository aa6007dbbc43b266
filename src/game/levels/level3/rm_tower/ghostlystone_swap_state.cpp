#include "game/levels/level3/rm_tower/ghostlystone_swap_state.h"

namespace game::level3 {

using Model = GhostlyStoneSwapModel;

std::optional<GhostlyStoneSwapState::Order> GhostlyStoneSwapState::FromSaved(
    const platform::Value& saved) {
  if (!saved.is_array() || saved.size() != static_cast<std::size_t>(Model::kStones))
    return std::nullopt;
  Order order{};
  for (int stone = 0; stone < Model::kStones; ++stone) {
    const platform::Value& v = saved[stone];
    if (!v.is_number_integer()) return std::nullopt;
    const auto position = v.get<long long>();
    if (position < 1 || position > Model::kStones) return std::nullopt;
    order[stone] = static_cast<int>(position);
  }
  if (!Model::IsArrangement(order)) return std::nullopt;
  return order;
}

platform::Value GhostlyStoneSwapState::ToSaved(const Order& order) {
  platform::Value saved = platform::Value::array();
  for (int position : order) saved.push_back(position);
  return saved;
}

bool GhostlyStoneSwapState::Load(const platform::Value& saved) {
  const std::optional<Order> order = FromSaved(saved);
  if (!order) return false;
  model_.order = *order;
  return true;
}

}  // namespace game::level3
