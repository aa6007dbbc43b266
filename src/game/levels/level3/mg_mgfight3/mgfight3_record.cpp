#include "game/levels/level3/mg_mgfight3/mgfight3_record.h"

#include "game/levels/level3/mg_mgfight3/mgfight3_view.h"

namespace game::level3 {

// The win goes back to the sky square with the amulet taken at once; the
// key task follows it.
MiniGameRecord FightRecord() {
  return {.game = "mgfight3",
          .owner_room = "rm_skysquare",
          .ambience = "audio/level3/aud_skysquare_env",
          .win_anim = "",
          .win_sound = "",
          .rewards = {{.event = "get_hostesssamulet",
                       .sprite = FightView::kAmulet,
                       .item = "inv_hostesssamulet"}},
          .follow_up_task = "task3_8",
          .more_ambience = {"audio/level3/aud_monster_env"}};
}

}  // namespace game::level3
