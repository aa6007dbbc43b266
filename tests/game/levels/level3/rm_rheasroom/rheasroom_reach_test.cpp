// Everything the player takes, uses or drags in Rhea's room is reached by a
// click on its middle through the real hit test, in the state that frees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"
#include "support/room/room_reach.h"

namespace {

using testing_support::Runes;

// Each row of the table holds the steps done before the zone opens, the zone, and the objects a
// click must then reach. An object that some step frees is listed in a row with that step:
// spr_bed3_oldbowl stands under use_tweezers3 and not in the row of bed3 without steps.
TEST(RheasRoomReachTest, EveryPickUpUsePlaceAndRuneTakesTheMouseWhereItIsFree) {
  std::vector<std::string> runes;
  // Runes are numbered from 1 to 8, so the loop does not start at zero. The names come from
  // Runes::Rune, which keeps this list in step with the class.
  for (int n = 1; n <= 8; ++n) runes.push_back(Runes::Rune(n));
  // A new pick-up or use place needs an entry here, in a row whose steps free it, or nothing in
  // this test checks it. The balcony has four rows since its door and then its three clicks free
  // things in turn.
  const std::vector<testing_support::ReachRow> table = {
      {{},
       "",
       {"spr_rheasroom_collect", "grm_rheasroom_plunderershall", "gzz_rheasroom_boudoir",
        "gzz_rheasroom_bed3", "gzz_rheasroom_windowsillofpotions", "gzz_rheasroom_balcony"}},
      {{},
       "boudoir",
       {"spr_boudoir_headboard", "spr_boudoir_engraving", "obj_boudoir_use_pearlstand",
        "obj_boudoir_use_stoneofsoul"}},
      {{"use_pearlstand"}, "boudoir", {"spr_boudoir_hornofwisdom", "spr_boudoir_flute3"}},
      {{"use_stoneofsoul"},
       "boudoir",
       {"spr_boudoir_tweezers3", "anm_boudoir_clotofmagic", "spr_boudoir_note"}},
      {{},
       "bed3",
       {"spr_bed3_chandelierstick35", "obj_bed3_use_headboard", "obj_bed3_use_tweezers3"}},
      {{"use_headboard"}, "bed3", {"spr_bed3_hooksofstand", "spr_bed3_setofrunes"}},
      {{"use_tweezers3"}, "bed3", {"spr_bed3_oldbowl"}},
      {{},
       "windowsillofpotions",
       {"spr_windowsillofpotions_mirrorshard24", "obj_windowsillofpotions_use_setofrunes",
        "obj_windowsillofpotions_use_blackthornbranch", "obj_windowsillofpotions_use_potionrecipe",
        "obj_windowsillofpotions_use_scales", "obj_windowsillofpotions_use_corkedtimelessness"}},
      {{"get_mirrorshard24", "use_setofrunes"}, "windowsillofpotions", runes},
      {{"use_setofrunes", "opn_cap"},
       "windowsillofpotions",
       {"spr_windowsillofpotions_handsofstand", "spr_windowsillofpotions_balconyhandle"}},
      {{}, "balcony", {"obj_balcony_use_balconyhandle"}},
      {{"use_balconyhandle"}, "balcony", {"obj_balcony_clk_1", "spr_balcony_collect2"}},
      {{"use_balconyhandle", "clk_balcony_1", "clk_balcony_2", "clk_balcony_3"},
       "balcony",
       {"spr_balcony_standbase", "spr_balcony_chandelierstick45"}},
  };
  testing_support::ExpectEveryRowReachable(testing_support::RheasRoomSetup(), table);
}

}  // namespace
