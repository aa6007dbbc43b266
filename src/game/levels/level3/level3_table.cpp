#include "game/levels/level3/level3_table.h"

#include "game/levels/level3/level3_facts.h"
#include "game/levels/level3/level3_inv/level3_inv_module.h"
#include "game/levels/level3/rm_skysquare/skysquare.h"
#include "game/levels/level3/rm_tower/tower.h"

namespace game::level3 {

namespace {

constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

// A row without a factory is a module not built yet: the chapter's load
// check refuses the chapter until every row has one.
ChapterSpec Build() {
  return {
      .name = "level3",
      .progress_type = "std",
      .start_room = "rm_castlewall",
      .inventory = {"level3_inv", MakeModule<Level3InvModule>},
      .scenes = {{kRoom, "castlewall", {}},
                 {kScene, "hoplunderersstory", {}},
                 {kRoom, "plunderershall", {}},
                 {kRoom, "rheasroom", {}},
                 {kGame, "mgsymbolsmovement", {}},
                 {kRoom, "mediumsroom3", {}},
                 {kScene, "firstvictim", {}},
                 {kGame, "mgpotion", {}},
                 {kRoom, "tower", MakeModule<Tower>},
                 {kScene, "hoimmersion", {}},
                 {kRoom, "skysquare", MakeModule<SkySquare>},
                 {kGame, "mgfight3", {}}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
      .facts = Level3Facts(),
  };
}

}  // namespace

const ChapterSpec& Level3Spec() {
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::level3
