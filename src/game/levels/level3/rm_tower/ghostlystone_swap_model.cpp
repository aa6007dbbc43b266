/*
 * Applies a click to the selection and the order, and checks whether an order is a full
 * arrangement.
 */
#include "game/levels/level3/rm_tower/ghostlystone_swap_model.h"

#include <algorithm>
#include <utility>

namespace game::level3 {

std::optional<GhostlyStoneSwapModel::Click> GhostlyStoneSwapModel::ClickStone(int id) {
  if (id < 1 || id > kStones) return std::nullopt;
  if (!selected) {
    selected = id;
    return Click{.action = Action::On};
  }
  if (*selected == id) {
    selected.reset();
    return Click{.action = Action::Off};
  }
  const int other = *selected;
  // The stones trade positions. From the start, with 1 selected and 4 clicked, entries 8 and 1
  // change places, which brings stone 1 home.
  std::swap(order[other - 1], order[id - 1]);
  selected.reset();
  return Click{.action = Action::Swap, .other = other};
}

bool GhostlyStoneSwapModel::IsArrangement(const Order& order) {
  // A sorted copy equals kWin exactly when 1 to 8 each occur once; two 3s, for example, leave a
  // number out and fail.
  Order sorted = order;
  std::ranges::sort(sorted);
  return sorted == kWin;
}

}  // namespace game::level3
