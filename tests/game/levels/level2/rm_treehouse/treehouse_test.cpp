// The tree house on the game's assets: the dark first entry with its video,
// the figurines in both orders, the magic collar before the right lever,
// the bird's leg and the nest box's gate across a reload, and the cage's
// reaction function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_treehouse/treehouse_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::TreeHouseSetup;

class TreeHouseTest : public testing_support::RoomTestBase {
 protected:
  // For tests that begin with the opening already over. The first-entry test does not use it,
  // because it has to watch the video appear.
  void Begin() {
    rig.Enter();
    Record(rig);
  }
  RoomChapterRig rig{TreeHouseSetup()};
};

// Steps through the opening in small waits instead of using Begin, so the room's colour can be
// read on the very tick the video becomes visible.
TEST_F(TreeHouseTest, TheFirstEntryIsDarkUntilTheVideoPlaysThenTheRoomOpens) {
  rig.NewProfile();
  rig.Start();
  double colour_at_video = -1.0;
  // Polls for at most 600 ticks of a sixtieth of a second, ten seconds in all. The -1.0 means "not
  // seen yet"; a fully dark reading of 0.0 is not below zero, so it ends the loop as well.
  for (int tick = 0; tick < 600 && colour_at_video < 0.0; ++tick) {
    rig.Wait(1.0 / 60.0);
    if (rig.Exists("vid_treehouse_open") && rig.Alpha("vid_treehouse_open") == 1.0)
      colour_at_video = rig.Num("rm_treehouse", Num::color_r);
  }
  // Needed beside the next check: a video that never showed would leave -1.0, which is also below
  // 0.5 and would pass as dark.
  EXPECT_GE(colour_at_video, 0.0) << "the opening video never showed";
  EXPECT_LT(colour_at_video, 0.5) << "the room starts dark";
  rig.Wait(1.0);
  // The colour is back one second into the video, while input is still locked and the opening's
  // event is not yet done. Both change only when the video ends.
  EXPECT_EQ(rig.Num("rm_treehouse", Num::color_r), 1.0);
  EXPECT_FALSE(rig.InputFree()) << "the video plays under the lock";
  EXPECT_FALSE(rig.IsDone("opn_treehouse"));
  EXPECT_EQ(rig.Plays("aud_see_crows"), 1);
  EXPECT_EQ(rig.Plays("aud_danger_moment1_mus"), 1);
  rig.Wait(testing_support::kTreeHouseEntrance);
  EXPECT_TRUE(rig.IsDone("opn_treehouse"));
  EXPECT_FALSE(rig.Exists("vid_treehouse_open"));
  EXPECT_TRUE(rig.InputFree());
  // Every object the room binds and parks is in its scene data.
  EXPECT_EQ(rig.LogCount("rm_treehouse:"), 0);
  EXPECT_EQ(rig.LogCount("not set"), 0);
  const auto hint = rig.hubs().common_impl.FindHintRecord("opn_treehouse");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->room, "rm_forest2");
  EXPECT_EQ(hint->clk_place, "grm_forest2_treehouse");
  // Play counts start afresh with the new run, so zero here means the finished opening was not
  // played again, and the room is lit from the start.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_see_crows"), 0);
  EXPECT_EQ(rig.Num("rm_treehouse", Num::color_r), 1.0);
}

class FigurinesTest : public TreeHouseTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Builds the drop target from the bare item name: "owlfigurine" gives
  // "obj_treetrunk2_use_owlfigurine".
  static std::string Place(const std::string& item) { return "obj_treetrunk2_use_" + item; }
};

// With true the owl goes first, with false the squirrel. Whichever is second must set off the tar
// and the lever, so neither figurine may be tied to that role.
TEST_P(FigurinesTest, TheSecondTakesTheTarFirstThenOpensTheLever) {
  const std::string first = GetParam() ? "owlfigurine" : "squirrelfigurine";
  const std::string second = GetParam() ? "squirrelfigurine" : "owlfigurine";
  Begin();
  rig.Give({"inv_owlfigurine", "inv_squirrelfigurine"});
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.Drop("inv_" + first, Place(first), 3.0));
  EXPECT_TRUE(rig.IsDone("use_" + first));
  EXPECT_FALSE(rig.IsDone("get_iptar"));
  EXPECT_EQ(rig.Plays("aud_chain_stuff"), 0);
  EXPECT_FALSE(rig.Takes("spr_treetrunk2_birdsleg"));
  // Counted just before the second drop, so the one extra pickup sound belongs to the tar, which
  // nobody clicked.
  const int picks = rig.Plays("aud_get_inv_sfx");
  // Dropped without the long settle time used for the first figurine, to catch the state in
  // between: the tar is already taken, but the figurine's own use is not done until the wait
  // below.
  ASSERT_TRUE(rig.Drop("inv_" + second, Place(second)));
  EXPECT_TRUE(rig.IsDone("get_iptar")) << "the tar goes first";
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), picks + 1);
  EXPECT_FALSE(rig.IsDone("use_" + second));
  rig.Wait(4.0);
  EXPECT_EQ(rig.Plays("aud_chain_stuff"), 1);
  EXPECT_TRUE(rig.IsDone("use_" + second));
  EXPECT_TRUE(rig.Takes("spr_treetrunk2_birdsleg"));
  EXPECT_TRUE(rig.Takes("spr_treetrunk2_stainedglasspart46"));
  EXPECT_EQ(rig.Alpha("spr_treehouse_treetrunk2_lever"), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, FigurinesTest, ::testing::Bool());

// The lever is left unclicked on purpose, so the collar's drop has to collect it. A short settle
// shows the lever in the inventory before the wood spirit is won; the longer wait then lets the
// collar's use finish.
TEST_F(TreeHouseTest, TheCollarBeforeTheLeverTakesTheLeverThenTheWoodSpirit) {
  Begin();
  rig.Give({"inv_ovenhandle", "inv_magiccollar"});
  rig.OpenZone("stove2");
  ASSERT_TRUE(rig.Drop("inv_ovenhandle", "obj_stove2_use_ovenhandle", 3.0));
  EXPECT_TRUE(rig.Takes("obj_stove2_use_magiccollar"));
  EXPECT_TRUE(rig.Takes("spr_stove2_rightlever"));
  ASSERT_TRUE(rig.Drop("inv_magiccollar", "obj_stove2_use_magiccollar"));
  EXPECT_TRUE(rig.Has("inv_rightlever")) << "the lever is taken first";
  EXPECT_FALSE(rig.IsDone("get_woodspirit"));
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("use_magiccollar"));
  EXPECT_TRUE(rig.Has("inv_woodspirit"));
  EXPECT_TRUE(Shown("bbt_treetrunk2_get_woodspirit"));
  EXPECT_FALSE(rig.Exists("spr_treehouse_stove2_lizard"));
}

TEST_F(TreeHouseTest, TheBirdsLegOpensTheNestBoxWhoseWinKeepsBothGatesGone) {
  Begin();
  // The leg's use waits for the cell's two finds it would strand.
  rig.Reached({"use_dentiststongs", "get_stonewing", "get_sharpclaw"});
  // The stained glass part of this zone is not among the events reached above, yet its event is
  // done after the drop: the leg's use collects it before the zone's gate goes for good.
  rig.Give({"inv_birdsleg"});
  rig.OpenZone("cells2");
  ASSERT_TRUE(rig.Drop("inv_birdsleg", "obj_cells2_use_birdsleg", 3.0));
  EXPECT_TRUE(rig.IsDone("use_birdsleg"));
  EXPECT_FALSE(rig.Exists("gzz_treehouse_cells2"));
  EXPECT_TRUE(rig.Takes("gho_treehouse_honest"));
  EXPECT_EQ(rig.Alpha("gho_treehouse_honest"), 1.0);
  EXPECT_TRUE(rig.IsDone("get_stainedglasspart26"));
  EXPECT_TRUE(rig.Has("inv_stainedglasspart66"));
  // Reaching the win rebuilds the room in a new run, so the single play of the music is counted
  // from that run alone. The event it leaves done is what the run after Quit finds, and the music
  // stays silent there.
  rig.Reached({"win_honest"});
  EXPECT_FALSE(rig.Exists("gho_treehouse_honest"));
  EXPECT_FALSE(rig.Exists("gzz_treehouse_cells2"));
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 1);
  EXPECT_TRUE(rig.IsDone("see_afterhonest"));
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 0) << "the music after the scene plays once";
  EXPECT_FALSE(rig.Exists("gho_treehouse_honest"));
}

// One animation object serves both the cage's reaction and the tongs' use, told apart by its
// "anim_tag" parameter. The reaction leaves "xx_case" there, so the drop must put "use_forcers"
// back, or it would run with the reaction's function.
TEST_F(TreeHouseTest, TheCagesReactionTakesItsFunctionAndTheTongsTakeTheirsBack) {
  Begin();
  rig.OpenZone("cells2");
  // Clicked with no tongs in the inventory yet, which brings the reaction and its text instead of
  // the use.
  ASSERT_TRUE(rig.Click("obj_cells2_use_dentiststongs", 2.0));
  EXPECT_EQ(rig.scene().GetParam("anm_cells2_use_dentiststongs", "anim_tag"), "xx_case");
  EXPECT_TRUE(Shown("bbt_cells2_use_dentiststongs"));
  rig.Give({"inv_dentiststongs"});
  ASSERT_TRUE(rig.Drop("inv_dentiststongs", "obj_cells2_use_dentiststongs", 3.0));
  EXPECT_EQ(rig.scene().GetParam("anm_cells2_use_dentiststongs", "anim_tag"), "use_forcers");
  EXPECT_TRUE(rig.Takes("spr_cells2_stonewing"));
  EXPECT_TRUE(rig.Takes("spr_cells2_sharpclaw"));
}

}  // namespace
