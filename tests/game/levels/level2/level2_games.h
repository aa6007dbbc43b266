#pragma once
// Chapter 2's mini-games on the mini-game rig: for each game the room it
// starts in, the rooms that stand in (the one that holds its gate among
// them) and the walkthrough rows of its win and what it gives.
#include "game/shared/interface/widget_ids.h"
#include "support/scenes/mini_game_rig.h"

namespace testing_support {

// The relief, with the crypt's stand-in holding its gate.
inline MiniGameChapterRows MovementRows() {
  return {.spec = GameChapterHolding("mg_mgmovement"),
          .start_room = MiniGameNamesOf("mg_mgmovement").room,
          .owners = {{"rm_crypt2", "mgmovement"}},
          .rows = {{"win_mgmovement", "rm_crypt2"},
                   {"get_magiccollar", "rm_crypt2"},
                   {"get_woodenpattern", "rm_crypt2"}}};
}

// The apprentice's game, the pharmacy holding its gate, with the dialogue
// view for the pharmacist's words.
inline MiniGameChapterRows ApprenticeRows() {
  return {.spec = GameChapterHolding("mg_mgpharmacistapprentice"),
          .start_room = MiniGameNamesOf("mg_mgpharmacistapprentice").room,
          // The other rooms stand in too: the chapter's item data names them.
          .owners = {{"rm_pharmacy", "mgpharmacistapprentice"},
                     {"rm_villagesquare", ""},
                     {"rm_theresasroom", ""},
                     {"rm_forest2", ""},
                     {"rm_crypt2", ""},
                     {"rm_treehouse", ""}},
          .rows = {{"win_mgpharmacistapprentice", "rm_pharmacy"}},
          .more_widgets = {game::InterfaceWidget_DialogCharacter}};
}

}  // namespace testing_support
