/*
 * Builds the chapter's table once and hands out the same object from then on. The table names the
 * start room, the inventory module and the menu modules, and lists the scenes as kind, name and
 * factory. A factory is named by its module's type, so a new scene needs its header included here
 * as well as its row.
 */
#include "game/levels/level3/level3_table.h"

#include "game/levels/level3/ho_firstvictim/firstvictim.h"
#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "game/levels/level3/level3_inv/level3_inv_module.h"
#include "game/levels/level3/mg_mgfight3/mgfight3.h"
#include "game/levels/level3/mg_mgpotion/mgpotion.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement.h"
#include "game/levels/level3/rm_castlewall/castlewall.h"
#include "game/levels/level3/rm_mediumsroom3/mediumsroom3.h"
#include "game/levels/level3/rm_plunderershall/plunderershall.h"
#include "game/levels/level3/rm_rheasroom/rheasroom.h"
#include "game/levels/level3/rm_skysquare/skysquare.h"
#include "game/levels/level3/rm_tower/tower.h"

namespace game::level3 {

namespace {

// Short names for the scene kinds, to keep the rows below on one line each.
constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

// Scene names stand without a prefix because the kind is given beside them, while start_room and
// the menu modules are written with theirs: the row for "castlewall" is the start room
// "rm_castlewall".
ChapterSpec Build() {
  return {
      .name = "level3",
      .progress_type = "std",
      .start_room = "rm_castlewall",
      .inventory = {"level3_inv", MakeModule<Level3InvModule>},
      .scenes = {{kRoom, "castlewall", MakeModule<CastleWall>},
                 {kScene, "hoplunderersstory", MakeModule<HoHoplunderersstory>},
                 {kRoom, "plunderershall", MakeModule<PlunderersHall>},
                 {kRoom, "rheasroom", MakeModule<RheasRoom>},
                 {kGame, "mgsymbolsmovement", MakeModule<Mgsymbolsmovement>},
                 {kRoom, "mediumsroom3", MakeModule<MediumsRoom3>},
                 {kScene, "firstvictim", MakeModule<HoFirstvictim>},
                 {kGame, "mgpotion", MakeModule<Mgpotion>},
                 {kRoom, "tower", MakeModule<Tower>},
                 {kScene, "hoimmersion", MakeModule<HoHoimmersion>},
                 {kRoom, "skysquare", MakeModule<SkySquare>},
                 {kGame, "mgfight3", MakeModule<Mgfight3>}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
  };
}

}  // namespace

const ChapterSpec& Level3Spec() {
  // A function-local static is built on the first call and lives until the program ends, so
  // callers may keep the reference.
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::level3
