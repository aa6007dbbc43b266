// Everything the player takes or uses in the medium's room, and the pairs
// game's cards, are reached by a click on their middle through the real hit
// test, in the state that frees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"
#include "support/room/room_reach.h"

namespace {

using testing_support::Pairs;

// A row holds the events already done, the zone to open, empty for the room itself, and the
// objects that must then take a click.
TEST(MediumsRoomReachTest, EveryPickUpUsePlaceAndCardTakesTheMouseWhereItIsFree) {
  // The names come from Pairs::Card, so the row follows the game's own naming. Level 1 alone is
  // listed, as the level a new game starts on.
  std::vector<std::string> cards;
  for (int card = 1; card <= 4; ++card) cards.push_back(Pairs::Card(1, card));
  // A zone has several rows because events change what is free in it. In fountain3,
  // obj_fountain3_use_frog is checked at the start, and spr_fountain3_pruner3 once use_frog is
  // done; the blackthorn's cards likewise wait for use_alpinistsgloves. Later rows name the
  // earlier events again, as the third mediumstable3 row does with use_rheasball, so a new object
  // belongs in a row that lists what frees it.
  const std::vector<testing_support::ReachRow> table = {
      {{},
       "",
       {"spr_mediumsroom3_collect", "grm_mediumsroom3_plunderershall",
        "gzz_mediumsroom3_mediumstable3", "gzz_mediumsroom3_fountain3",
        "gzz_mediumsroom3_blackthorn", "gzz_mediumsroom3_mirror3"}},
      {{"use_allseeingsolution3"}, "", {"gho_mediumsroom3_firstvictim"}},
      {{"see_ghostlyarmy"}, "", {"obj_mediumsroom3_dlg_neil2_talk"}},
      {{"see_ghostlyarmy", "dlg_neil2"}, "", {"spr_mediumsroom3_shacklesbracelet"}},
      {{"win_blackthorn", "see_blackthorncrumblesdown"}, "", {"grm_mediumsroom3_tower"}},
      {{}, "mediumstable3", {"spr_mediumstable3_frog", "obj_mediumstable3_use_rheasball"}},
      {{"use_rheasball"},
       "mediumstable3",
       {"spr_mediumstable3_stoneofsoul", "spr_mediumstable3_corkedtimelessness",
        "obj_mediumstable3_use_shacklesbracelet", "obj_mediumstable3_use_connectingrings",
        "spr_mediumstable3_engraving", "spr_mediumstable3_folder"}},
      {{"use_rheasball", "use_shacklesbracelet", "use_connectingrings"},
       "mediumstable3",
       {"spr_mediumstable3_alpinistsgloves", "spr_mediumstable3_skull"}},
      {{},
       "fountain3",
       {"spr_fountain3_potionrecipe", "obj_fountain3_use_frog",
        "obj_fountain3_use_materialitypotion", "spr_fountain3_collect2"}},
      {{"use_frog"}, "fountain3", {"spr_fountain3_pruner3", "spr_fountain3_mirrorshard34"}},
      {{}, "blackthorn", {"obj_blackthorn_use_alpinistsgloves", "obj_blackthorn_use_pruner3"}},
      {{"use_pruner3"},
       "blackthorn",
       {"spr_blackthorn_blackthornbranch", "spr_blackthorn_mirrorshard44"}},
      {{"get_alpinistsgloves", "use_alpinistsgloves"}, "blackthorn", cards},
      {{}, "mirror3", {"obj_mirror3_use_mirrorshard44"}},
      {{"use_mirrorshard44"}, "mirror3", {"obj_mirror3_use_allseeingsolution"}},
  };
  testing_support::ExpectEveryRowReachable(testing_support::MediumsRoom3Setup(), table);
}

}  // namespace
