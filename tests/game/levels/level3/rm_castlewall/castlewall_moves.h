#pragma once
// The castle wall's own moves: the drops onto its places, the weakening
// mace as its composite item grants it, and the reads of the room's view.
#include <string>

#include "game/levels/level3/rm_castlewall/castlewall.h"
#include "game/levels/level3/rm_castlewall/castlewall_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline bool DropOn(RoomChapterRig& rig, const std::string& item, const std::string& target,
                   double settle = 3.0) {
  return rig.Drop(item, target, settle);
}

// As the composite window's grant does with the castle wall on screen; the
// mace itself comes in by the composite's own handler, which a stand-in
// chapter leaves out for a reload.
struct MaceGrant {
  bool item = true;
  double settle = 4.0;
};
inline void BuildMace(RoomChapterRig& rig, MaceGrant grant = {}) {
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("get_weakeningmace");
    if (grant.item) rig.hubs().interface.InventoryItemAdd("inv_weakeningmace", {.object = ""});
    if (const game::GameModule* room = rig.world().Find("rm_castlewall"))
      room->CallOperation(game::level3::CastleWall::kApproach);
  });
  rig.Wait(grant.settle);
}

// Traces of objects missing from the rooms' own data: the map's and the
// inventory's objects are theirs.
inline int RoomObjectTraces(RoomChapterRig& rig) {
  int n = 0;
  for (const std::string& line : rig.platform().log().Lines())
    if (line.find("no object") != std::string::npos && line.find("map:") == std::string::npos &&
        line.find("'inv_") == std::string::npos)
      ++n;
  return n;
}

// The three statue items, as their rooms and the crustacean house leave them.
inline void GiveStatueItems(RoomChapterRig& rig) {
  rig.Give({"inv_agateheart", "inv_stoneheart", "inv_protectiveribbon"});
}

}  // namespace testing_support
