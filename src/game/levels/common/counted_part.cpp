/*
 * Takes one part of a multi-part item: it picks the slot's picture from the old count, then adds
 * the item, then raises the counter.
 */
#include "game/levels/common/counted_part.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

int PartsOf(const std::string& slot) {
  // A last character outside '1' to '9' gives 0 parts, so the picture loop does not run.
  if (slot.empty() || slot.back() < '1' || slot.back() > '9') return 0;
  return slot.back() - '0';
}

void AddCountedPart(World& world, const CountedPart& part) {
  Hubs& hubs = world.hubs();
  const int parts = PartsOf(part.slot);
  const std::string stem = part.slot.substr(0, part.slot.size() > 2 ? part.slot.size() - 2 : 0);
  platform::SceneGraph& scene = world.platform().scene();
  if (const std::optional<int> counted = hubs.common_impl.InvCount(part.slot)) {
    // The count is read before CountInv raises it, hence the + 1. For "thorns44" with 1 counted,
    // `shown` is 2: "spr_thorns24" gets alpha 1, and 14, 34 and 44 get 0.
    const int shown = *counted + 1;
    for (int k = 1; k <= parts; ++k) {
      const std::string picture = "spr_" + stem + std::to_string(k) + std::to_string(parts);
      // The pictures stand in the bar's slot: a world without the bar has none.
      if (scene.Exists(picture)) scene.SetNum(picture, platform::Num::alp, k == shown ? 1.0 : 0.0);
    }
  }
  hubs.interface.InventoryItemAdd("inv_" + part.slot, {.object = part.fly_from});
  hubs.common_impl.CountInv(part.slot);
}

}  // namespace game
