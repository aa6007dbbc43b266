#pragma once
// Chapter 2's in-room puzzles as a window plays them from a saved game: the
// fridge's gear lock, the way on Theresa's map and the tree trunk's symbol
// pairs, each by a solver that reads only the words and shapes drawn.
#include <vector>

#include "game/levels/level2/play/gear_lock_by_looking.h"
#include "game/levels/level2/play/map_route_by_looking.h"
#include "game/levels/level2/play/symbol_pairs_by_looking.h"
#include "game/levels/level2/rm_pharmacy/fridge_gearlock.h"
#include "game/levels/level2/rm_theresasroom/map_route.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs_model.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<WindowPuzzle> Level2WindowPuzzles() {
  using namespace game::level2;
  return {
      {.before = "use_bluecontroller",
       .room = "rm_pharmacy",
       .won = FridgeGearLock::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_pharmacy_fridge2"),
                 play::Drag("inv_bluecontroller", "obj_fridge2_use_bluecontroller"),
                 play::Drag("inv_redcontroller", "obj_fridge2_use_redcontroller", 3.0)};
           },
       .solve = [](WindowHand& hand) { return PlayGearLockByLooking(hand); }},
      {.before = "use_mapcoordinates",
       .room = MapRoute::kRoom,
       .won = MapRoute::kWin,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_theresasroom_map2"),
                 play::Drag("inv_mapcoordinates", "obj_map2_use_mapcoordinates", 3.0)};
           },
       .solve = [](WindowHand& hand) { return PlayMapRouteByLooking(hand); }},
      {.before = "use_woodspirit",
       .room = "rm_treehouse",
       .won = SymbolPairs::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_treehouse_treetrunk2"),
                 play::Drag("inv_woodspirit", "obj_treetrunk2_use_woodspirit", 3.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlaySymbolPairsByLooking(hand, SymbolPairs::kZone, SymbolPairsModel::kPairs);
           }},
  };
}

}  // namespace testing_support::level2_visits
