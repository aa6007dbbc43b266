#include "game/levels/level3/mg_mgpotion/mgpotion_record.h"

#include "game/levels/level3/mg_mgpotion/mgpotion_view.h"

namespace game::level3 {

// The potion stays after the win; taking it takes the rings too and goes
// back to Rhea's room. The controller plays the win itself.
MiniGameRecord PotionRecord() {
  return {.game = "mgpotion",
          .owner_room = "rm_rheasroom",
          .ambience = "audio/level3/aud_rheasroom_env",
          .win_anim = "",
          .win_sound = "",
          .rewards = {{.event = "get_materialitypotion",
                       .sprite = PotionView::kPotion,
                       .item = "inv_materialitypotion",
                       .takes_rest = true},
                      {.event = "get_connectingrings",
                       .sprite = PotionView::kRings,
                       .item = "inv_connectingrings"}},
          .stays_open = true,
          .more_ambience = {"audio/level3/aud_boiling_zz_env"}};
}

}  // namespace game::level3
