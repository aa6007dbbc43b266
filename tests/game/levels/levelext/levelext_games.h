#pragma once
// What the bonus chapter's games share on the mini-game rig: the rooms that
// stand in (the four that hold a game's gate among them) and the
// walkthrough rows of the wins and of the coat of arms.
#include <string_view>
#include <vector>

#include "support/scenes/mini_game_rig.h"

namespace testing_support {

// Every room of the chapter stands in: the inventory's items name them.
inline std::vector<MiniGameOwner> LevelextGameOwners() {
  return {{"rm_castlevillage", ""},
          {"rm_pharmacyhall", "mgmagicopening"},
          {"rm_privateroom", ""},
          {"rm_stashofancestors", ""},
          {"rm_armory", "mgthingsofancestors"},
          {"rm_astralground", "mgrobertssphere"},
          {"rm_timelessness", ""},
          {"rm_hideout", ""},
          {"rm_brokenastralsquare", "mgagatha"}};
}

inline std::vector<MiniGameRow> LevelextGameRows() {
  return {{"win_mgmagicopening", "rm_pharmacyhall"},
          {"win_mgthingsofancestors", "rm_armory"},
          {"get_familycoatofarms", "rm_armory"},
          {"win_mgrobertssphere", "rm_astralground"},
          {"win_mgagatha", "rm_brokenastralsquare"}};
}

// The rig of one game: the chapter that holds it, started in the room the
// game's way back leads to.
inline MiniGameChapterRows LevelextGameRig(std::string_view game,
                                           const OneGameExtras& extras = {}) {
  return {.spec = GameChapterHolding(game),
          .start_room = MiniGameNamesOf(game).room,
          .owners = LevelextGameOwners(),
          .rows = LevelextGameRows(),
          .more_widgets = extras.more_widgets,
          .folders = extras.folders};
}

}  // namespace testing_support
