#pragma once
// The pharmacy hall's own moves: the drops onto its places, the cauldron
// brought to its next step, the chalk figure won, and the traces of objects
// missing from the room's own data.
#include <string>

#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline bool DropOn(RoomChapterRig& rig, const std::string& item, const std::string& target,
                   double settle = 3.0) {
  return rig.Drop(item, target, settle);
}

// The chalk figure solved by its skip, then its win and the way back.
inline void WinChalkFigure(RoomChapterRig& rig) {
  rig.Run([&] {
    if (auto* game = rig.world().FindAs<game::levelext::Mgmagicopening>("mg_mgmagicopening"))
      game->Skip("win_mgmagicopening");
  });
  rig.Wait(6.0);
}

inline int RoomObjectTraces(RoomChapterRig& rig) {
  int n = 0;
  for (const std::string& line : rig.platform().log().Lines())
    if (line.find("no object") != std::string::npos && line.find("map:") == std::string::npos &&
        line.find("'inv_") == std::string::npos)
      ++n;
  return n;
}

}  // namespace testing_support
