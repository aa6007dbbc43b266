/*
 * Hands the chapter's inventory to `ChapterInventoryModule` as one table, built anew on each
 * `Table` call; the counter's key is the string the stained-glass item names in `counted`.
 */
#include "game/levels/level2/level2_inv/level2_inv_module.h"

#include <string>

#include "game/levels/level2/level2_inv/level2_composite_items.h"

namespace game::level2 {

Level2InvModule::Level2InvModule() : ChapterInventoryModule(std::string(kName)) {}

InventoryTable Level2InvModule::Table() const {
  return {.chapter = std::string(kChapter),
          .counters = {{"stainedglasspart66", 6}},
          .items = Level2CompositeItems(),
          .start_items = {"inv_potionofallseeing", "inv_iprightglove"}};
}

}  // namespace game::level2
