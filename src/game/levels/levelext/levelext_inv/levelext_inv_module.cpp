/*
 * Describes the chapter's inventory to its base class: Table gives three part counters and the
 * composite items, OwnItemsDeclared the item objects.
 */
#include "game/levels/levelext/levelext_inv/levelext_inv_module.h"

#include <string>

#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

LevelextInvModule::LevelextInvModule() : ChapterInventoryModule(std::string(kName)) {}

InventoryTable LevelextInvModule::Table() const {
  return {.chapter = std::string(kChapter),
          .counters = {{"headmansbracer55", 5}, {"pieceofglass33", 3}, {"bookbuckle33", 3}},
          .items = LevelextCompositeItems()};
}

// These names are written out here and not derived from Table, so a change to either leaves the
// other as it was.
ContentDeclaration LevelextInvModule::OwnItemsDeclared() const {
  return {.objects = {"inv_ipslingshot", "inv_ipwaistbag", "inv_ipspiritsbowl",
                      "inv_iprheassummoning", "inv_ipritualweapon", "inv_ipcompassbase",
                      "inv_ipmaterializationcage"}};
}

}  // namespace game::levelext
