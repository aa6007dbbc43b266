#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_record.h"

namespace game::levelext {

// The destroy video is the game's own win look; the base plays none.
MiniGameRecord SphereRecord() {
  return {.game = "mgrobertssphere",
          .owner_room = "rm_astralground",
          .ambience = "audio/levelext/aud_astralground_env",
          .win_anim = "",
          .win_sound = ""};
}

}  // namespace game::levelext
