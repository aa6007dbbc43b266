/*
 * Lists one row per puzzle, each pairing plain script steps with a solver. The steps open the
 * close-up and drag an inventory item onto it; the solver then plays what that brings up through
 * the window's hand. Two rows take their events from the game's own classes, while the vestment's
 * are spelled out here, so a renamed event there would still compile.
 */
#pragma once
// The bonus chapter's in-room puzzles as a window plays them from a saved
// game: the summoning ground's search, the ritual vestment's code and the
// silver waterfall's path, each by a solver that reads only the words and
// shapes drawn.
#include <vector>

#include "game/levels/levelext/play/path_by_looking.h"
#include "game/levels/levelext/play/vestment_code_by_looking.h"
#include "game/levels/levelext/rm_stashofancestors/summoning_search.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/search_by_looking.h"

namespace testing_support::levelext_visits {

// The lambdas capture nothing, so the rows can outlive this call.
inline std::vector<WindowPuzzle> LevelextWindowPuzzles() {
  using game::levelext::SilverwaterfallPath;
  using game::levelext::SummoningSearch;
  return {
      {.before = SummoningSearch::kOpener,
       .room = "rm_stashofancestors",
       .won = SummoningSearch::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_stashofancestors_summoningground"),
                 play::Drag("inv_gargoylefigurine", "obj_summoningground_use_gargoylefigurine",
                            4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlaySearchByLooking(hand, SummoningSearch::kZone, SummoningSearch::kTasks);
           }},
      {.before = "use_clothingcode",
       .room = "rm_stashofancestors",
       .won = "win_clothingcode",
       .steps =
           [] {
             // The close-up is opened by its gzz_ name, while the solver below is given the zz_
             // one; the two must stay a pair.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_stashofancestors_ritualvestment"),
                 play::Drag("inv_clothingcode", "obj_ritualvestment_use_clothingcode", 3.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlayVestmentCodeByLooking(hand, "zz_ritualvestment",
                                              "anm_ritualvestment_use_clothingcode");
           }},
      {.before = "use_dungeonmap",
       .room = "rm_timelessness",
       .won = SilverwaterfallPath::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_timelessness_silverwaterfall"),
                 play::Drag("inv_dungeonmap", "obj_silverwaterfall_use_dungeonmap", 4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             // Needs the close-up already open, else it answers with a fault before any click. The
             // length counts arrow clicks, not numbered cells: a length of 3 would look for "You",
             // "1", "2" and "Goal" and click three arrows.
             return PlayPathByLooking(hand, SilverwaterfallPath::kZone,
                                      game::levelext::SilverwaterfallPathModel::kWayLength);
           }},
  };
}

}  // namespace testing_support::levelext_visits
