/*
 * Describes the chapter as data: its start room, its inventory module, its scenes with kind, name
 * and factory, and its menu modules. The table is built on the first request and shared by later
 * callers, so it must hold nothing that changes during play.
 */
#include "game/levels/level2/level2_table.h"

#include "game/levels/level2/ho_hoancientinscription/hoancientinscription.h"
#include "game/levels/level2/ho_honest/honest.h"
#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/level2_inv/level2_inv_module.h"
#include "game/levels/level2/mg_mgmovement/mgmovement.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice.h"
#include "game/levels/level2/rm_crypt2/crypt2.h"
#include "game/levels/level2/rm_forest2/forest2.h"
#include "game/levels/level2/rm_villagesquare/villagesquare.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/levels/level2/rm_theresasroom/theresasroom.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction.h"
#include "game/levels/level2/rm_treehouse/treehouse.h"

namespace game::level2 {

namespace {

constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

ChapterSpec Build() {
  // The factories are passed, not called, so building the table creates no module. Scene entries
  // carry bare names beside their kind, while the start room is written with its prefix:
  // "rm_villagesquare" here, "villagesquare" in the list. Renaming a room means changing both.
  return {
      .name = "level2",
      .progress_type = "std",
      .start_room = "rm_villagesquare",
      .inventory = {"level2_inv", MakeModule<Level2InvModule>},
      // Scenes and mini-games first, so their handlers stand before the
      // rooms' ones.
      .scenes = {{kScene, "honest", MakeModule<HoHonest>},
                 {kScene, "hosubmission", MakeModule<HoHosubmission>},
                 {kScene, "hoancientinscription", MakeModule<HoHoancientinscription>},
                 {kGame, "mgpharmacistapprentice", MakeModule<Mgpharmacistapprentice>},
                 {kGame, "mgrestriction", MakeModule<MgRestriction>},
                 {kGame, "mgmovement", MakeModule<Mgmovement>},
                 {kRoom, "villagesquare", MakeModule<VillageSquare>},
                 {kRoom, "pharmacy", MakeModule<Pharmacy>},
                 {kRoom, "theresasroom", MakeModule<TheresasRoom>},
                 {kRoom, "forest2", MakeModule<Forest2>},
                 {kRoom, "crypt2", MakeModule<Crypt2>},
                 {kRoom, "treehouse", MakeModule<TreeHouse>}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
  };
}

}  // namespace

const ChapterSpec& Level2Spec() {
  // A local static is initialised once, even with several threads calling, and the returned
  // reference stays valid until the program shuts down.
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::level2
