#pragma once
// What chapter 3's games share on the mini-game rig: the rooms that hold
// their gates (each game's exit leads to one) and the walkthrough rows of
// their wins and what they give.
#include <string_view>
#include <vector>

#include "support/scenes/mini_game_rig.h"

namespace testing_support {

// Every room of the chapter stands in: the inventory's items name them.
inline std::vector<MiniGameOwner> Level3GameOwners() {
  return {{"rm_castlewall", ""},
          {"rm_plunderershall", "mgsymbolsmovement"},
          {"rm_rheasroom", "mgpotion"},
          {"rm_mediumsroom3", ""},
          {"rm_tower", ""},
          {"rm_skysquare", "mgfight3"}};
}

inline std::vector<MiniGameRow> Level3GameRows() {
  return {{"win_mgsymbolsmovement", "rm_plunderershall"},
          {"win_mgpotion", "rm_rheasroom"},
          {"get_materialitypotion", "rm_rheasroom"},
          {"get_connectingrings", "rm_rheasroom"},
          {"win_mgfight3", "rm_skysquare"},
          {"get_hostesssamulet", "rm_skysquare"}};
}

// The rig of one game: the chapter that holds it, started in the room the
// game's way back leads to.
inline MiniGameChapterRows Level3GameRig(std::string_view game, const OneGameExtras& extras = {}) {
  return {.spec = GameChapterHolding(game),
          .start_room = MiniGameNamesOf(game).room,
          .owners = Level3GameOwners(),
          .rows = Level3GameRows(),
          .more_widgets = extras.more_widgets,
          .folders = extras.folders};
}

}  // namespace testing_support
