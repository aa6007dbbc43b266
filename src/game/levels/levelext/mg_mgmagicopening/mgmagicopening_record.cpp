/*
 * Fills the mini-game record for the chalk figure, with the win animation's name taken from the
 * view so that both agree.
 */
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_record.h"

#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_view.h"

namespace game::levelext {

MiniGameRecord ChalkRecord() {
  return {.game = "mgmagicopening",
          .owner_room = "rm_pharmacyhall",
          .ambience = "audio/levelext/aud_pharmacyhall_env",
          .win_anim = ChalkView::kWinAnim,
          .win_sound = "aud_lock_open"};
}

}  // namespace game::levelext
