/*
 * Describes one chapter as data and hands out a shared, read-only copy. Build lists the inventory,
 * the scenes, the menu modules and the expedition rooms, pairing each scene's kind and name with
 * the MakeModule instance for its type. LevelextSpec runs Build on the first call and returns a
 * reference to the same object from then on, so a caller may keep that reference while the program
 * runs. The room names in start_room and expedition_rooms repeat scene rows, so a rename has to
 * reach both places.
 */
#include "game/levels/levelext/levelext_table.h"

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"
#include "game/levels/levelext/levelext_inv/levelext_inv_module.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall.h"
#include "game/levels/levelext/rm_privateroom/privateroom.h"
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare.h"
#include "game/levels/levelext/rm_hideout/hideout.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage.h"
#include "game/levels/levelext/rm_timelessness/timelessness.h"
#include "game/levels/levelext/rm_armory/armory.h"
#include "game/levels/levelext/rm_astralground/astralground.h"

namespace game::levelext {

namespace {

// Short names for the kinds, so that each scene row below stays on one line.
constexpr SceneKind kRoom = SceneKind::Room;
constexpr SceneKind kScene = SceneKind::HiddenObject;
constexpr SceneKind kGame = SceneKind::MiniGame;

ChapterSpec Build() {
  // Designated initialisers have to follow the order in which ChapterSpec declares its fields;
  // swapping two of them here does not compile. Scene rows carry the bare name, while start_room
  // and expedition_rooms spell the rm_ prefix: the row "hideout" is "rm_hideout" there.
  return {
      .name = "levelext",
      .progress_type = "ext",
      .start_room = "rm_castlevillage",
      .inventory = {"levelext_inv", MakeModule<LevelextInvModule>},
      .scenes = {{kRoom, "castlevillage", MakeModule<CastleVillage>},
                 {kScene, "hovillagehistory", MakeModule<HoHovillagehistory>},
                 {kRoom, "pharmacyhall", MakeModule<PharmacyHall>},
                 {kGame, "mgmagicopening", MakeModule<Mgmagicopening>},
                 {kRoom, "privateroom", MakeModule<PrivateRoom>},
                 {kScene, "hohappened", MakeModule<HoHohappened>},
                 {kRoom, "stashofancestors", MakeModule<StashOfAncestors>},
                 {kScene, "hosearch", MakeModule<HoHosearch>},
                 {kRoom, "armory", MakeModule<Armory>},
                 {kGame, "mgthingsofancestors", MakeModule<Mgthingsofancestors>},
                 {kRoom, "astralground", MakeModule<Astralground>},
                 {kGame, "mgrobertssphere", MakeModule<Mgrobertssphere>},
                 {kRoom, "timelessness", MakeModule<Timelessness>},
                 {kRoom, "hideout", MakeModule<Hideout>},
                 {kScene, "hodeathfunnel", MakeModule<HoHodeathfunnel>},
                 {kRoom, "brokenastralsquare", MakeModule<BrokenAstralSquare>},
                 {kGame, "mgagatha", MakeModule<Mgagatha>},
                 {kScene, "hoknowledge", MakeModule<HoHoknowledge>}},
      .menu_modules = {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"},
      // Six of the nine rooms are cards of the expedition.
      .expedition_rooms = {{"rm_privateroom", "rm_stashofancestors", "rm_astralground",
                            "rm_timelessness", "rm_hideout", "rm_brokenastralsquare"}},
  };
}

}  // namespace

// The local static is initialised once, on first use, even when several threads call together, and
// needs no order among global constructors.
const ChapterSpec& LevelextSpec() {
  static const ChapterSpec spec = Build();
  return spec;
}

}  // namespace game::levelext
