#pragma once
// The swap game's saved state: the order as `state` of its win event's
// entry, eight whole numbers in stone order, checked on the way in.
#include <optional>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap_model.h"

namespace game::level3 {

class GhostlyStoneSwapState : public PuzzleState {
 public:
  using Order = GhostlyStoneSwapModel::Order;

  explicit GhostlyStoneSwapState(GhostlyStoneSwapModel& model) : model_(model) {}

  // A saved order: the positions 1 to 8, each once; nothing for anything
  // else (a save is outside input).
  static std::optional<Order> FromSaved(const platform::Value& saved);
  static platform::Value ToSaved(const Order& order);

  // The start order; a pending selection stays, as the reset button leaves it.
  void Reset() override { model_.order = GhostlyStoneSwapModel::kStart; }
  platform::Value Save() const override;
  bool Load(const platform::Value& saved) override;

 private:
  GhostlyStoneSwapModel& model_;
};

}  // namespace game::level3
