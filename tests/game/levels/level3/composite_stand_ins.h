#pragma once
// Chapter 3's inventory with a stand-in name for each composite item not yet
// built: the walkthrough's rows of those items' windows find their place, so
// a room's tests start the chapter. The items themselves do nothing.
#include <memory>

#include "game/levels/level3/level3_inv/level3_inv_module.h"
#include "game/levels/level3/level3_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

class Level3InvStandIn : public game::level3::Level3InvModule {
 protected:
  game::ContentDeclaration OwnItemsDeclared() const override {
    game::ContentDeclaration d = Level3InvModule::OwnItemsDeclared();
    for (const char* item : {"inv_ipcrustaceanhouse", "inv_ipdecorationstand", "inv_ipscalebase",
                             "inv_ipweapon3"})
      d.objects.push_back(item);
    return d;
  }
};

// Registered before the chapter's own, which then stays unregistered.
inline Registration Level3CompositeStandIns() {
  return [](platform::ModuleRegistry& registry, ChapterJournal&) {
    registry.Register(game::InventoryModulePath(game::level3::Level3Spec()),
                      [] { return std::make_unique<Level3InvStandIn>(); });
  };
}

}  // namespace testing_support
