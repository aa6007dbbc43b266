/*
 * Describes the chapter's inventory as one table: the counters with their totals, the composite
 * items and the items held from the start.
 */
#include "game/levels/level3/level3_inv/level3_inv_module.h"

#include <string>

#include "game/levels/level3/level3_inv/level3_composite_items.h"

namespace game::level3 {

Level3InvModule::Level3InvModule() : ChapterInventoryModule(std::string(kName)) {}

InventoryTable Level3InvModule::Table() const {
  // Each counter pairs an item name with a number: 4 for mirrorshard44 and 5 for
  // chandelierstick55.
  return {.chapter = std::string(kChapter),
          .counters = {{"mirrorshard44", 4}, {"chandelierstick55", 5}},
          .items = Level3CompositeItems(),
          .start_items = {"inv_allseeingsolution3", "inv_ipweakeningspell", "inv_rightlever3"}};
}

}  // namespace game::level3
