#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_record.h"

#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"

namespace game::levelext {

// The game stays open after the win until the coat of arms is taken; the
// door's slide is the win's own look, so the base plays no animation.
MiniGameRecord RingsRecord() {
  return {.game = "mgthingsofancestors",
          .owner_room = "rm_armory",
          .ambience = "audio/levelext/aud_armory_env",
          .win_anim = "",
          .win_sound = "",
          .rewards = {{.event = "get_familycoatofarms",
                       .sprite = RingsView::kCoat,
                       .item = "inv_familycoatofarms"}},
          .stays_open = true};
}

}  // namespace game::levelext
