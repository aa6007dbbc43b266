// The expedition's visits to chapter 2's rooms that close in a replay what
// the story leaves open, on the won game but for the piece and the item
// the chapter's row leaves unfound: no forest video plays again and the
// piece left behind lies where it was, to be picked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "support/menu/replay_plays.h"
#include "support/menu/won_game_expedition.h"

namespace game::expedition {
namespace {

using platform::Num;

class ExpeditionLevel2Test : public testing::Test {
 protected:
  static const ChapterSpec& Spec() { return level2::Level2Spec(); }
  static const std::vector<std::string>& Unfound() {
    return testing_support::MenuRowOf(Spec()).never_found;
  }
  void Visit(const std::string& room) {
    rig.Visit(testing_support::CardOf(Spec(), room));
    ASSERT_EQ(rig.OnScreen(), room);
  }
  double Get(const std::string& object, Num num) { return rig.Get(object, num); }

  void ExpectNoForestVideo() {
    for (int k = 0; k < 6; ++k) {
      EXPECT_FALSE(rig.menu().platform().videos().IsPlaying("vid_theresasroom_totheforest")) << k;
      rig.menu().rig().Wait(2.0);
    }
    EXPECT_EQ(rig.OnScreen(), "rm_theresasroom");
  }

  testing_support::WonGameExpedition rig{Unfound()};
};

TEST_F(ExpeditionLevel2Test, TheSquaresWindowClosesInTheReplay) {
  Visit("rm_villagesquare");
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_headmanswindow"));
  rig.Back("rm_villagesquare");
}

TEST_F(ExpeditionLevel2Test, ThePharmacysFridgeStaysClosedAndItsSheetTakesNoInput) {
  Visit("rm_pharmacy");
  EXPECT_EQ(Get(level2::Pharmacy::kFridgeGate, Num::input), 0.0);
  EXPECT_FALSE(rig.menu().Click(level2::Pharmacy::kFridgeGate, 2.0));
  EXPECT_EQ(rig.OnScreen(), "rm_pharmacy");
  EXPECT_EQ(Get(level2::Pharmacy::kNote, Num::input), 0.0);
  rig.Back("rm_pharmacy");
}

TEST_F(ExpeditionLevel2Test, TheresasRoomPlaysNoForestVideoAndItsMissedPieceIsPickedUp) {
  const std::string piece = "get_collect2_obj_9";
  ASSERT_NE(std::find(Unfound().begin(), Unfound().end(), piece), Unfound().end());
  Visit("rm_theresasroom");
  ExpectNoForestVideo();
  // A second visit finds the map's win written by the first.
  rig.Back("rm_theresasroom");
  Visit("rm_theresasroom");
  EXPECT_EQ(rig.Exp("win_map2").done, 1);
  ExpectNoForestVideo();
  // The library keeps its gate for the piece, which lies in it.
  ASSERT_TRUE(rig.menu().Click("gzz_theresasroom_library2", 2.0));
  ASSERT_TRUE(rig.Exists("spr_library2_collect2"));
  EXPECT_EQ(Get("spr_library2_collect2", Num::visible), 1.0);
  ASSERT_TRUE(rig.menu().Click("spr_library2_collect2", 3.0));
  EXPECT_TRUE(rig.PieceRecorded(piece));
  EXPECT_FALSE(rig.Exists("gzz_theresasroom_library2")) << "its zone is complete now";
  EXPECT_EQ(rig.menu().world().record().progress["std"].events.count(piece), 0u)
      << "the story's progress is not the replay's";
}

TEST_F(ExpeditionLevel2Test, TheCryptsWindowClosesAndItsSarcophagusShowsAllFourSigns) {
  Visit("rm_crypt2");
  EXPECT_FALSE(rig.Exists("gzz_crypt2_stainedglass2"));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Get("spr_sarcophagus_sign_" + std::to_string(n), Num::alp), 1.0) << n;
  rig.Back("rm_crypt2");
}

TEST_F(ExpeditionLevel2Test, TheTreeHousesSleepingPlaceClosesInTheReplay) {
  ASSERT_NE(std::find(Unfound().begin(), Unfound().end(), "get_collect_item_2_2"), Unfound().end());
  Visit("rm_treehouse");
  EXPECT_FALSE(rig.Exists("gzz_treehouse_sleepingplace2"));
  EXPECT_EQ(rig.menu().rig().Sounds("aud_outro_voc"), 0);
  EXPECT_TRUE(rig.Exists("spr_treehouse_collect")) << "the item not found yet stays";
  rig.Back("rm_treehouse");
}

}  // namespace
}  // namespace game::expedition
