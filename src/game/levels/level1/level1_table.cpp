/*
 * Describes chapter 1 as data: its start room, inventory, scenes in load order and the modules for
 * the menu. Each scene row pairs a kind and a bare name with a function that can make the module.
 * Those functions are passed and not called, so building the table creates no module. Callers
 * reach the one shared table through Level1Spec().
 */
#include "game/levels/level1/level1_table.h"

#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"
#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/mg_mglock/mglock.h"
#include "game/levels/level1/mg_mgstash/mgstash.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism.h"
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/levels/level1/rm_torturechamber/torturechamber.h"

namespace game::level1 {

namespace {

constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

// The start room is given with its prefix, rm_mediumsstudy, while its row says kRoom and
// mediumsstudy. The menu modules are listed by name alone, with no function to make them.
ChapterSpec Build() {
  return {
      .name = "level1",
      .progress_type = "std",
      .start_room = "rm_mediumsstudy",
      .inventory = {"level1_inv", MakeModule<Level1InvModule>},
      // Six rooms, three scenes, three mini-games, in load order.
      .scenes = {{kRoom, "mediumsstudy", MakeModule<MediumsStudy>},
                 {kScene, "homediumagatha", MakeModule<HoHomediumagatha>},
                 {kRoom, "abandonedhall", MakeModule<AbandonedHall>},
                 {kScene, "hospiritsvictim", MakeModule<HoHospiritsvictim>},
                 {kGame, "mglock", MakeModule<Mglock>},
                 {kRoom, "castlekitchen", MakeModule<CastleKitchen>},
                 {kRoom, "spiritsroom", MakeModule<SpiritsRoom>},
                 {kGame, "mgstash", MakeModule<Mgstash>},
                 {kRoom, "basementcorridor", MakeModule<BasementCorridor>},
                 {kScene, "hofamilyhistory", MakeModule<HoHofamilyhistory>},
                 {kRoom, "torturechamber", MakeModule<TortureChamber>},
                 {kGame, "mgturningmechanism", MakeModule<Mgturningmechanism>}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
  };
}

}  // namespace

// Built at the first call and kept until the program ends, so the returned reference may be
// stored. The language makes this first initialisation thread-safe, and it does not depend on the
// order in which other files' globals are set up.
const ChapterSpec& Level1Spec() {
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::level1
