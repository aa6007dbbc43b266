#include "game/levels/levelext/mg_mgagatha/mgagatha_record.h"

namespace game::levelext {

// No win animation: half a second after the winning release the game is won.
MiniGameRecord GroupsRecord() {
  return {.game = "mgagatha",
          .owner_room = "rm_brokenastralsquare",
          .ambience = "audio/levelext/aud_brokenastralsquare_env",
          .win_anim = "",
          .win_sound = "",
          .more_ambience = {"audio/levelext/aud_monster_env"}};
}

}  // namespace game::levelext
