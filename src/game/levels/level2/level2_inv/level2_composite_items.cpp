/*
 * Calls the five item builders and returns their results as a new list.
 */
#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

std::vector<CompositeItem> Level2CompositeItems() {
  return {SubmissiveMarkItem(), SpiritsTreatItem(), SecateursItem(), RopeLadderItem(),
          StainedGlassPartItem()};
}

}  // namespace game::level2
