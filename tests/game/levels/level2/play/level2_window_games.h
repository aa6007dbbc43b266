#pragma once
// Chapter 2's mini-games as a window plays them, each by a solver that reads
// only the words and shapes drawn.
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stages.h"
#include "game/levels/level2/play/apprentice_by_looking.h"
#include "game/levels/level2/play/line_duel_by_looking.h"
#include "game/levels/level2/play/relief_by_looking.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"

namespace testing_support::level2_visits {

// Each stage by drags, then the pharmacist's words by their Continue.
inline std::string PlayApprenticeByLooking(WindowHand& hand) {
  constexpr const char* kContinue = "obj_int_dialog_character_continue";
  for (int stage = 1; stage <= game::level2::kApprenticeStages; ++stage) {
    const std::string fault = PlayApprenticeStageByLooking(hand, "mg_mgpharmacistapprentice");
    if (!fault.empty()) return fault;
    hand.Wait(2.5);
    for (double t = 0.0; t < 5.0 && !hand.TakesClick(kContinue); t += 0.25) hand.Wait(0.25);
    if (!hand.Click(kContinue)) return "no Continue after stage " + std::to_string(stage);
    hand.Wait(3.0);
  }
  return "";
}

inline std::vector<WindowGame> Level2WindowGames() {
  return {
      {.game = "mg_mgpharmacistapprentice",
       .solve = PlayApprenticeByLooking,
       .before = "use_inheritancetitle",
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::Drag("inv_inheritancetitle", "obj_pharmacy_use_inheritancetitle", 5.0)};
           }},
      {.game = "mg_mgmovement",
       .solve = PlayReliefByLooking<WindowHand>,
       .before = "use_stoneleg",
       .steps =
           [] {
             return std::vector<PlayStep>{
                 play::OpenZone("gzz_crypt2_basrelief2"),
                 play::Drag("inv_stoneleg", "obj_basrelief2_use_stoneleg", 4.0)};
           }},
      // Theresa's lines are drawn at random: one seed keeps the duel the same.
      {.game = "mg_mgrestriction", .solve = PlayLineDuelByLooking<WindowHand>, .seed = 20261229},
  };
}

}  // namespace testing_support::level2_visits
