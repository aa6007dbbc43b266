#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_record.h"

namespace game::level3 {

// No prize and no animation: the win goes straight back to the hall, and the
// hall's music and ambience play on through the game.
MiniGameRecord SymbolsRecord() {
  return {.game = "mgsymbolsmovement",
          .owner_room = "rm_plunderershall",
          .ambience = "",
          .win_anim = "",
          .win_sound = "",
          .keeps_sound = true};
}

}  // namespace game::level3
