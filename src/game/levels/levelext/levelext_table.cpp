#include "game/levels/levelext/levelext_table.h"

#include "game/levels/levelext/levelext_facts.h"
#include "game/levels/levelext/levelext_inv/levelext_inv_module.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors.h"
#include "game/levels/levelext/rm_armory/armory.h"
#include "game/levels/levelext/rm_astralground/astralground.h"

namespace game::levelext {

namespace {

constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

// A row without a factory is a module not built yet: the chapter's load
// check refuses the chapter until every row has one.
ChapterSpec Build() {
  return {
      .name = "levelext",
      .progress_type = "ext",
      .start_room = "rm_castlevillage",
      .inventory = {"levelext_inv", MakeModule<LevelextInvModule>},
      .scenes = {{kRoom, "castlevillage", {}},
                 {kScene, "hovillagehistory", {}},
                 {kRoom, "pharmacyhall", {}},
                 {kGame, "mgmagicopening", MakeModule<Mgmagicopening>},
                 {kRoom, "privateroom", {}},
                 {kScene, "hohappened", {}},
                 {kRoom, "stashofancestors", {}},
                 {kScene, "hosearch", {}},
                 {kRoom, "armory", MakeModule<Armory>},
                 {kGame, "mgthingsofancestors", MakeModule<Mgthingsofancestors>},
                 {kRoom, "astralground", MakeModule<Astralground>},
                 {kGame, "mgrobertssphere", MakeModule<Mgrobertssphere>},
                 {kRoom, "timelessness", {}},
                 {kRoom, "hideout", {}},
                 {kScene, "hodeathfunnel", {}},
                 {kRoom, "brokenastralsquare", {}},
                 {kGame, "mgagatha", MakeModule<Mgagatha>},
                 {kScene, "hoknowledge", {}}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
      // Six of the nine rooms are cards of the expedition.
      .expedition_rooms = {{"rm_privateroom", "rm_stashofancestors", "rm_astralground",
                            "rm_timelessness", "rm_hideout", "rm_brokenastralsquare"}},
      .facts = LevelextFacts(),
  };
}

}  // namespace

const ChapterSpec& LevelextSpec() {
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::levelext
