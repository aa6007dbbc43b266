/*
 * Ties the relief to its room, its sounds, its win animation and the two items it yields, each
 * reward an event with its sprite and its inventory item.
 */
#include "game/levels/level2/mg_mgmovement/mgmovement_record.h"

#include "game/levels/level2/mg_mgmovement/mgmovement_view.h"

namespace game::level2 {

// The relief stays open after the win until both items are taken.
MiniGameRecord MovementRecord() {
  // The animation's name comes from the view's constant, which ShowOpened also uses.
  return {.game = "mgmovement",
          .owner_room = "rm_crypt2",
          .ambience = "audio/level2/aud_crypt2_env",
          .win_anim = MovementView::kOpen,
          .win_sound = "aud_stone_slide_2",
          .rewards = {{.event = "get_magiccollar",
                       .sprite = "spr_mgmovement_magiccollar",
                       .item = "inv_magiccollar"},
                      {.event = "get_woodenpattern",
                       .sprite = "spr_mgmovement_woodenpattern",
                       .item = "inv_woodenpattern"}},
          .stays_open = true};
}

}  // namespace game::level2
