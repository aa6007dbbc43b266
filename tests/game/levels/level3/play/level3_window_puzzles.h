/*
 * Builds a table of four rows, each pairing a short lead-in with a solver. The lead-in opens a
 * zone and drags one inventory item onto its target; the solver then plays through the window's
 * hand and reports back as text. The lambdas capture nothing, so a row carries no state from one
 * run to the next.
 */
#pragma once
// Chapter 3's in-room puzzles as a window plays them from a saved game: the
// runes on Rhea's windowsill, the blackthorn's pairs, the ghostly stone's
// swap and the tree of life's search, each by a solver that reads only the
// words and shapes drawn.
#include <vector>

#include "game/levels/level3/play/pairs_by_looking.h"
#include "game/levels/level3/play/runes_by_looking.h"
#include "game/levels/level3/play/stone_swap_by_looking.h"
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs.h"
#include "game/levels/level3/rm_rheasroom/runes_puzzle.h"
#include "game/levels/level3/rm_skysquare/treeoflife_search.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/search_by_looking.h"

namespace testing_support::level3_visits {

// The using-directive sits inside the function so that the game's names don't spill into files
// that include this header.
inline std::vector<WindowPuzzle> Level3WindowPuzzles() {
  using namespace game::level3;
  return {
      {.before = "use_setofrunes",
       .room = "rm_rheasroom",
       .won = RunesPuzzle::kWinEvent,
       .steps =
           [] {
             // The names go together: `before` is use_setofrunes, the item is inv_setofrunes and
             // the target ends in use_setofrunes. The next two rows follow the same pattern.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_rheasroom_windowsillofpotions"),
                 play::Drag("inv_setofrunes", "obj_windowsillofpotions_use_setofrunes", 4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlayRunesByLooking(hand, RunesPuzzle::kZone, RunesPuzzleModel::kRunes);
           }},
      {.before = "use_alpinistsgloves",
       .room = "rm_mediumsroom3",
       .won = BlackthornPairs::kWinEvent,
       .steps =
           [] {
             // The solver below gets a limit of 40 clicks. It looks for face-down cards before
             // each click, not after the last, so the row must be fully open within 39 clicks to
             // count as solved.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_mediumsroom3_blackthorn"),
                 play::Drag("inv_alpinistsgloves", "obj_blackthorn_use_alpinistsgloves", 3.0)};
           },
       .solve =
           [](WindowHand& hand) { return PlayPairsByLooking(hand, BlackthornPairs::kZone, 40); }},
      {.before = "use_schemeofdangers",
       .room = "rm_tower",
       .won = GhostlyStoneSwap::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_tower_ghostlystone3"),
                 play::Drag("inv_schemeofdangers", "obj_ghostlystone3_use_schemeofdangers", 3.0)};
           },
       .solve =
           [](WindowHand& hand) {
             // Level3WindowAct passes this solver the same zone and stone count.
             return PlayStoneSwapByLooking(hand, GhostlyStoneSwap::kZone,
                                           GhostlyStoneSwapModel::kStones);
           }},
      {.before = TreeOfLifeSearch::kOpener,
       .room = "rm_skysquare",
       .won = TreeOfLifeSearch::kWinEvent,
       .steps =
           [] {
             // `before` comes from a constant in this row, so recheck the item and target names
             // here if that constant changes.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_skysquare_treeoflife3"),
                 play::Drag("inv_stashhandle3", "obj_treeoflife3_use_stashhandle3", 4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlaySearchByLooking(hand, TreeOfLifeSearch::kZone, TreeOfLifeSearch::kTasks);
           }},
  };
}

}  // namespace testing_support::level3_visits
