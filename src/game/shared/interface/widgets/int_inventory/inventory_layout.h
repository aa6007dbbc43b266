#pragma once
// Slot coordinates and timings of the inventory bar, which its look reads
// from its scene data.
#include <array>

#include "platform/geometry.h"

namespace game {

// What the core reads of its look.
struct InventoryLayout {
  std::array<platform::Vec2, 7> items_positions{
      {{-256, 25}, {-171, 25}, {-86, 25}, {-1, 25}, {84, 25}, {169, 25}, {254, 25}}};
  platform::Vec2 item_position_begin{-341, 25};
  platform::Vec2 item_position_end{339, 25};
  double item_move_anim_time = 0.3;
  double item_scale = 0.7;
  bool dont_delete_items = true;
};

}  // namespace game
