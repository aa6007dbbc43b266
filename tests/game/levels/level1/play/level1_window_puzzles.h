/*
 * Builds one row per puzzle: the event the save stops short of, the room, the event that tells it
 * is won, the steps that bring the puzzle up, and the solver that then plays it by the window's
 * hand. Zones, win events and counts come mostly from the game's own classes, so the rows follow
 * them. The steps run before the solver, which expects its puzzle already drawn.
 */
#pragma once
// Chapter 1's in-room puzzles as a window plays them from a saved game: the
// choice of Agatha's power, the false wall's search, the organ's melody, the
// crack in the wall and the envelope's grid in its composite window, each by
// a solver that reads only the words and shapes drawn.
#include <vector>

#include "game/levels/level1/play/crack_by_looking.h"
#include "game/levels/level1/play/envelope_by_looking.h"
#include "game/levels/level1/play/melody_by_looking.h"
#include "game/levels/level1/play/signs_by_looking.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search.h"
#include "game/levels/level1/rm_castlekitchen/agathapower.h"
#include "game/levels/level1/rm_castlekitchen/agathapower_model.h"
#include "game/levels/level1/rm_spiritsroom/organ_melody.h"
#include "game/levels/level1/rm_torturechamber/crackinthewall.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/search_by_looking.h"

namespace testing_support::level1_visits {

inline std::vector<WindowPuzzle> Level1WindowPuzzles() {
  using namespace game::level1;
  // Designated initializers must keep the order in which WindowPuzzle declares its fields, so a
  // new row lists them in this same order.
  return {
      {.before = "use_magicturn",
       .room = "rm_castlekitchen",
       .won = AgathaPower::kWinEvent,
       .steps =
           [] {
             // The item alone does not bring up the choice: the stone takes three more clicks, the
             // last of which clears the note away from the puzzle.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_castlekitchen_firststone"),
                 play::Drag("inv_magicturn", "obj_firststone_use_magicturn", 5.0),
                 play::Click("obj_firststone_clk", 3.0), play::Click("obj_firststone_clk", 3.0),
                 play::Click("obj_firststone_clk", 4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             // The solver plays rounds 1 to kMaxRound and reads the task anew in each. Its empty
             // answer means only that the named signs were pressed in every round; the win event
             // is what shows that they were right.
             return PlaySignsByLooking(hand, AgathaPower::kZone, AgathaPowerModel::kMaxRound);
           }},
      {.before = "use_irontongs",
       .room = "rm_basementcorridor",
       .won = FakewallSearch::kWinEvent,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_basementcorridor_fakewall"),
                 play::Drag("inv_irontongs", "obj_fakewall_use_irontongs", 5.0)};
           },
       .solve =
           [](WindowHand& hand) {
             return PlayListSearchByLooking(hand, FakewallSearch::kZone, FakewallSearch::kTasks);
           }},
      {.before = "use_whitekey",
       .room = "rm_spiritsroom",
       .won = OrganMelody::kWinEvent,
       .steps =
           [] {
             // The key goes in first. The melody's solver looks at the screen once, before its
             // first press, so the notes and keys must be drawn by the time these steps end.
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_spiritsroom_organ"),
                 play::Drag("inv_whitekey", "obj_organ_use_whitekey", 4.0)};
           },
       .solve = [](WindowHand& hand) { return PlayMelodyByLooking(hand, OrganMelody::kZone); }},
      {.before = "use_hanging_ball",
       .room = CrackInTheWall::kRoom,
       .won = CrackInTheWall::kWin,
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_torturechamber_crackinthewall"),
                 play::Drag("inv_hanging_ball", "obj_crackinthewall_use_hanging_ball", 4.0)};
           },
       .solve =
           [](WindowHand& hand) {
             // Zone and points both come from CrackInTheWall, as do the room and the win event
             // above, so this row names no room or count of its own.
             return PlayCrackByLooking(hand, CrackInTheWall::kZone, CrackInTheWall::kPoints);
           }},
      {.before = "win_ipenvelope",
       .room = "rm_mediumsstudy",
       .won = "win_ipenvelope4",
       .steps =
           [] {
             // The envelope is opened from the inventory, so no zone is opened first and the
             // solver is given none; the second click is on an object in the envelope's own
             // window.
             return std::vector<PlayStep>{play::Click("inv_ipenvelope", 1.5),
                                          play::Click("obj_ipenvelope_winletter", 4.0)};
           },
       .solve = [](WindowHand& hand) { return PlayEnvelopeByLooking(hand); }},
  };
}

}  // namespace testing_support::level1_visits
