/*
 * Pairs each mini-game's name with a solver that takes the window's hand and answers with a
 * string, empty when it played to its end and otherwise saying what stopped it. The turning
 * mechanism also carries an event and the steps that lead into the game.
 */
#pragma once
// Chapter 1's mini-games as a window plays them, each by a solver that reads
// only the words and shapes drawn.
#include <string>
#include <vector>

#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/levels/level1/play/lock_looks.h"
#include "game/levels/level1/play/stash_looks.h"
#include "game/levels/level1/play/wheels_by_looking.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"

namespace testing_support::level1_visits {

inline std::vector<WindowGame> Level1WindowGames() {
  return {
      {.game = "mg_mglock", .solve = PlayLockByLooking},
      {.game = "mg_mgstash", .solve = PlayStashByLooking},
      {.game = "mg_mgturningmechanism",
       .solve =
           [](WindowHand& hand) {
             // The wheels' solver needs the zone and the number of positions besides the hand, so
             // a lambda fills them in; the count comes from the game's own model and follows it.
             return PlayWheelsByLooking(hand, "mg_mgturningmechanism",
                                        game::level1::MgturningmechanismModel::kPositions);
           },
       .before = "use_valve",
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_torturechamber_interrogationchair"),
                 play::Drag("inv_valve", "obj_interrogationchair_use_valve", 6.0)};
           }},
  };
}

}  // namespace testing_support::level1_visits
