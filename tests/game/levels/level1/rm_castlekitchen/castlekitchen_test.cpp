// The castle kitchen on the game's assets: the curly handle and the
// monocle, the eyes in both orders and the statue's gate, the sharp star's
// one place, the fireplace's completion, the first stone's clicks across
// reloads, the lock element and the falling video, and a save's bad count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen_setup.h"
#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/room/room_test_base.h"

namespace {

using game::level1::CastleKitchen;
using platform::Num;
using testing_support::RoomChapterRig;

constexpr const char* kRoom = "rm_castlekitchen";
constexpr double kStep = testing_support::kKitchenStep;

// A test builds its own rig, so no progress passes from one test to another, or from one pass of a
// loop to the next. Actions take a number of seconds because the room's sequences finish only as
// time is run. Recording has to start before the action whose text or page is checked, since Shown
// and pages_ look at what was recorded.
class CastleKitchenTest : public testing_support::RoomTestBase {
 protected:
  void Enter(RoomChapterRig& rig) {
    rig.Begin();
    rig.Wait(1.0);
    Record(rig);
  }
  // This hides the base Record and turns page recording on, which the count in pages_ needs. The
  // qualified call is required, because the two-argument version is hidden here.
  void Record(RoomChapterRig& rig) { RoomTestBase::Record(rig, {.pages = true}); }
  // The counter is read under the item's name, lockelement33, while the event and the sprite of
  // the same pick-up are named lockelement13. The result is text, so it is compared with "1" and
  // not with a number.
  static std::string Counted(RoomChapterRig& rig) {
    return RoomTestBase::Counted(rig, "lockelement33");
  }
};

TEST_F(CastleKitchenTest, TheFirstVisitShowsItsTextMusicAndMapPageOnce) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  rig.NewProfile();
  rig.Start();
  // NewProfile and Start are called here in place of Enter so that recording is already on when
  // the opening's text and map page appear in the next two seconds.
  Record(rig);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("opn_castlekitchen"));
  EXPECT_TRUE(Shown("bbt_castlekitchen_open"));
  EXPECT_EQ(std::count(pages_.begin(), pages_.end(), "tutorial_map_1"), 1);
  EXPECT_EQ(rig.Sounds("aud_danger_2_mus"), 1);
  EXPECT_EQ(rig.Sounds("aud_castlekitchen_env"), 1);
  // Sounds counts within the current run, so after the reload a 0 means that the music did not
  // start again, even though the first run had counted 1.
  rig.Quit();
  EXPECT_EQ(rig.Sounds("aud_danger_2_mus"), 0) << "the first visit plays once";
}

// One drop has to finish two events: the monocle is still lying in the fireplace, so the handle's
// use takes it first and then opens the hatch. Without that the monocle's sprite would be left
// behind.
TEST_F(CastleKitchenTest, TheCurlyHandleBeforeTheMonocleGivesTheMonocleFirst) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  rig.OpenZone("firststone");
  rig.Click("spr_firststone_curlyhandle", 2.0);
  ASSERT_TRUE(rig.Has("inv_curlyhandle"));
  rig.CloseZone();
  rig.OpenZone("fireplace");
  // Taking the handle has already played this pick-up sound, so the drop is judged by the
  // difference from here: exactly one more, for the monocle.
  const int pickups = rig.Sounds("aud_get_inv_sfx");
  rig.Drop("inv_curlyhandle", "obj_fireplace_use_curlyhandle", kStep);
  ASSERT_TRUE(rig.IsDone("use_curlyhandle"));
  EXPECT_TRUE(rig.IsDone("get_monocle"));
  EXPECT_TRUE(rig.Has("inv_monocle"));
  EXPECT_FALSE(rig.Has("inv_curlyhandle"));
  EXPECT_FALSE(rig.Exists("spr_fireplace_monocle"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx") - pickups, 1);
  EXPECT_LT(FirstSound(rig, "aud_get_inv_sfx") + pickups,
            FirstSound(rig, "aud_use_curlyhandle_castlekitchen"))
      << "the monocle comes before the hatch opens";
  EXPECT_EQ(rig.Num("spr_fireplace_bearsgreeneye", Num::input), 1.0);
  EXPECT_EQ(rig.Alpha("spr_castlekitchen_fireplace_cap_open"), 1.0);
}

// Both orders run on a fresh rig. With blue first, the blue eye goes to the gate and then to its
// own place, and the mouth must stay shut until the green one is placed; the other pass swaps the
// colours.
TEST_F(CastleKitchenTest, EitherEyeSecondOpensTheMouthAndTheGateOpensWithoutFrame) {
  for (bool blue_first : {true, false}) {
    SCOPED_TRACE(blue_first);
    RoomChapterRig rig{testing_support::CastleKitchenSetup()};
    Enter(rig);
    std::vector<std::string> frames;
    // The hub's function is replaced by one that notes the requested frame and then passes the
    // call on, so the zone still opens as in play. It holds the rig and the list by reference and
    // is good only for this pass.
    rig.hubs().cmn.GotoSubRoom = [&](const std::string& zone,
                                     const std::optional<game::ZoneOpenOptions>& options) {
      // A call without options is noted as "over_frame", so a gate that opened the zone in the
      // default way would fail the check for "not_frame" below.
      frames.push_back(options ? options->frame : "over_frame");
      rig.hubs().common.GotoSubRoom(zone, options);
    };
    rig.Did({"get_bearsblueeye", "get_bearsgreeneye"});
    rig.Give({"inv_bearsblueeye"});
    const std::vector<std::string> eyes = blue_first ? std::vector<std::string>{"blue", "green"}
                                                     : std::vector<std::string>{"green", "blue"};
    // This drop lands on the zone's gate in the room, not on a place inside the zone. It only
    // opens the zone; the eye stays in the bar and needs a second drop to be used.
    rig.Drop("inv_bears" + eyes[0] + "eye", "gzz_castlekitchen_lionstatue", 3.0);
    ASSERT_EQ(rig.OpenZoneName().value_or(""), "zz_lionstatue");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], "not_frame");
    EXPECT_TRUE(rig.Has("inv_bears" + eyes[0] + "eye")) << "the gate spends nothing";
    rig.Drop("inv_bears" + eyes[0] + "eye", "obj_lionstatue_use_bears" + eyes[0] + "eye", kStep);
    ASSERT_TRUE(rig.IsDone("use_bears" + eyes[0] + "eye"));
    // After one eye nothing has opened: the star takes no click, the open mouth is invisible and
    // the stone sound has not played. The same three are checked again after the second eye.
    EXPECT_EQ(rig.Num("spr_lionstatue_sharpstar", Num::input), 0.0);
    EXPECT_EQ(rig.Alpha("spr_castlekitchen_lionstatue_open_mouth"), 0.0);
    EXPECT_EQ(rig.Sounds("aud_zz_lionstatue_open_stone"), 0);
    rig.Drop("inv_bears" + eyes[1] + "eye", "obj_lionstatue_use_bears" + eyes[1] + "eye", kStep);
    ASSERT_TRUE(rig.IsDone("use_bears" + eyes[1] + "eye"));
    EXPECT_EQ(rig.Sounds("aud_zz_lionstatue_open_stone"), 1);
    EXPECT_EQ(rig.Num("spr_lionstatue_sharpstar", Num::input), 1.0);
    EXPECT_EQ(rig.Num("spr_lionstatue_lighter", Num::input), 1.0);
    EXPECT_EQ(rig.Alpha("spr_castlekitchen_lionstatue_open_mouth"), 1.0);
    EXPECT_FALSE(rig.Exists("spr_castlekitchen_lionstatue_close_star"));
    rig.Click("spr_lionstatue_sharpstar", 2.0);
    EXPECT_TRUE(rig.Has("inv_sharpstar"));
  }
}

// The star's place is in the room itself, so the test tries the two wrong ways first, the statue's
// gate and a drop with a zone open, and checks that neither spends the use.
TEST_F(CastleKitchenTest, TheSharpStarWorksOnlyOnItsRoomPlace) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  rig.Did({"get_sharpstar"});
  ASSERT_TRUE(rig.Has("inv_sharpstar"));
  rig.Drop("inv_sharpstar", "gzz_castlekitchen_lionstatue", 2.0);
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "no gate branch";
  EXPECT_FALSE(rig.IsDone("use_sharpstar"));
  rig.OpenZone("firststone");
  rig.Drop("inv_sharpstar", "obj_castlekitchen_use_sharpstar", 2.0);
  EXPECT_FALSE(rig.IsDone("use_sharpstar")) << "refused while a zone is open";
  rig.CloseZone();
  // The basket's gate takes no input until the star is used. The same value is read again
  // afterwards, and opening the basket shows that the zone can then be reached.
  EXPECT_EQ(rig.Num("gzz_castlekitchen_basket", Num::input), 0.0);
  rig.Drop("inv_sharpstar", "obj_castlekitchen_use_sharpstar", kStep);
  ASSERT_TRUE(rig.IsDone("use_sharpstar"));
  EXPECT_FALSE(rig.Has("inv_sharpstar"));
  EXPECT_TRUE(Shown("bbt_castlekitchen_skeleton_fall"));
  EXPECT_EQ(rig.Num("rm_castlekitchen", Num::scale_x), 1.0) << "the view zoomed back";
  EXPECT_EQ(rig.Num("gzz_castlekitchen_basket", Num::input), 1.0);
  rig.OpenZone("basket");
  EXPECT_EQ(rig.OpenZoneName().value_or(""), "zz_basket");
}

TEST_F(CastleKitchenTest, TheFireplaceClosesOnlyWithItsSevenEventsAndThePiece) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  // These events leave the fire tongs and the collectible piece as what still holds the fireplace
  // open, so each of the two can be checked alone.
  rig.Did({"get_monocle", "get_bearsgreeneye", "get_ipritualbox", "use_curlyhandle", "use_lighter",
           "use_sharpstar", "get_firetongs"});
  rig.OpenZone("fireplace");
  EXPECT_EQ(rig.Num("obj_fireplace_use_firetongs", Num::input), 1.0);
  rig.Drop("inv_firetongs", "obj_fireplace_use_firetongs", kStep);
  ASSERT_TRUE(rig.IsDone("use_firetongs"));
  // The tongs' drop also hands over the live coal, with no click of its own. The zone and its gate
  // must survive this step because the piece has not been taken.
  EXPECT_TRUE(rig.IsDone("get_livecoal"));
  EXPECT_TRUE(rig.Has("inv_livecoal"));
  EXPECT_TRUE(rig.Exists("gzz_castlekitchen_fireplace")) << "the piece is still there";
  EXPECT_EQ(rig.OpenZoneName().value_or(""), "zz_fireplace");
  // Taking the piece is the last condition: its click both deletes the gate in the room and closes
  // the zone that was open.
  rig.Click("spr_fireplace_collect2", kStep);
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_3"));
  EXPECT_FALSE(rig.Exists("gzz_castlekitchen_fireplace"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
}

TEST_F(CastleKitchenTest, TheLighterLightsTheFireAndTheAmbienceFollowsTheZone) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  rig.Did({"use_curlyhandle", "get_lighter"});
  rig.OpenZone("fireplace");
  // Twelve seconds are given because a starting video runs before the loop. At the end the
  // starting video must be deleted and the loop visible.
  rig.Drop("inv_lighter", "obj_fireplace_use_lighter", 3 * kStep);
  ASSERT_TRUE(rig.IsDone("use_lighter"));
  EXPECT_EQ(rig.Alpha("vid_fireplace_crop_fireplace_loop"), 1.0);
  EXPECT_FALSE(rig.Exists("vid_fireplace_crop_fireplace_start"));
  EXPECT_EQ(rig.Sounds("aud_zz_fireplace_env"), 1);
  // Closing the zone brings in the room's own fire sound, a different one from the zone's, and the
  // room's picture of the fireplace must show the coal as well.
  rig.CloseZone();
  EXPECT_EQ(rig.Sounds("aud_rm_fireplace_env"), 1);
  EXPECT_EQ(rig.Alpha("spr_castlekitchen_fireplace_livecoal"), 1.0);
}

// Three clicks finish the stone, with a reload after the first and after the second. The saved
// count goes 1, 2 and is then erased when the event is done, so each reload must rebuild the zone
// from the count alone.
TEST_F(CastleKitchenTest, TheStoneCountsItsClicksAcrossReloads) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  rig.Did({"use_magicturn"});
  rig.OpenZone("firststone");
  ASSERT_EQ(rig.Num("obj_firststone_clk", Num::input), 1.0);
  rig.Click("obj_firststone_clk", kStep);
  EXPECT_TRUE(Shown("bbt_firststone_click_1"));
  // The default of -1 tells a missing count from a stored 0, so only a count that was really
  // written can pass.
  EXPECT_EQ(rig.Entry("clk_firststone").extra.value("click", -1), 1);

  rig.Quit();
  rig.OpenZone("firststone");
  // The first click's result is back without a new click: the turned stone is visible and stands
  // at frame 999.
  EXPECT_EQ(rig.Alpha("anm_firststone_turn_stone"), 1.0);
  EXPECT_EQ(rig.Num("anm_firststone_turn_stone", Num::frame), 999.0);
  rig.Click("obj_firststone_clk", kStep);
  EXPECT_EQ(rig.Alpha("spr_firststone_note_big"), 1.0);
  EXPECT_EQ(rig.Sounds("aud_agatha_4_voc"), 1);
  EXPECT_EQ(rig.Entry("clk_firststone").extra.value("click", -1), 2);

  rig.Quit();
  rig.OpenZone("firststone");
  // With a count of 2 the big note is restored but takes no input, and the click place is moved
  // and set to 500 by 700, so the third click goes to the place and not to the note.
  EXPECT_EQ(rig.Alpha("spr_firststone_note_big"), 1.0);
  EXPECT_EQ(rig.Num("spr_firststone_note_big", Num::input), 0.0);
  EXPECT_EQ(rig.Num("obj_firststone_clk", Num::pos_x), 0.0);
  EXPECT_EQ(rig.Num("obj_firststone_clk", Num::pos_z), 50.0);
  EXPECT_EQ(rig.Num("obj_firststone_clk", Num::inputrect_w), 500.0);
  EXPECT_EQ(rig.Num("obj_firststone_clk", Num::inputrect_h), 700.0);
  // Old texts are dropped and recording is set up again after the reload, so what Shown finds next
  // comes from the third click. That text is numbered 2, since the second click plays a voice.
  texts_.clear();
  Record(rig);
  rig.Click("obj_firststone_clk", 2 * kStep);
  EXPECT_TRUE(rig.IsDone("clk_firststone"));
  EXPECT_TRUE(Shown("bbt_firststone_click_2"));
  EXPECT_FALSE(rig.Entry("clk_firststone").extra.contains("click")) << "erased, not set to 0";
  EXPECT_FALSE(rig.Exists("obj_firststone_clk"));
  // The third click also starts the power game and brings up its pictures, both in the room and in
  // the zone.
  EXPECT_TRUE(rig.IsStarted("win_agathapower"));
  EXPECT_EQ(rig.Alpha("anm_castlekitchen_monster"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_castlekitchen_firststone_mmg"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_firststone_task1"), 1.0);
}

TEST_F(CastleKitchenTest, ASavedClickCountThatIsNoCountIsTracedAndCountsAsNone) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  rig.Did({"use_magicturn"});
  // The bad value is written straight into the saved entry. The reload then reads 7, which lies
  // outside 0 to 3, logs it and goes on as if nothing had been clicked.
  rig.Entry("clk_firststone").extra["click"] = 7;
  rig.Quit();
  EXPECT_GE(rig.LogCount("no count from 0 to 3"), 1);
  rig.OpenZone("firststone");
  EXPECT_EQ(rig.Alpha("anm_firststone_turn_stone"), 0.0);
  rig.Click("obj_firststone_clk", kStep);
  // A kept 7 would have become 8 here, and a count that was not stored would read -1; 1 shows that
  // counting began again from none.
  EXPECT_EQ(rig.Entry("clk_firststone").extra.value("click", -1), 1) << "counted from none";
}

TEST_F(CastleKitchenTest, TheLockElementThenTheFallingVideoThenTheSpiritsRoom) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    RoomChapterRig rig{testing_support::CastleKitchenSetup()};
    Enter(rig);
    rig.Did({"get_curlyhandle", "use_magicturn", "clk_firststone"});
    rig.OpenZone("firststone");
    ASSERT_TRUE(rig.IsStarted("win_agathapower"));
    rig.Run([&] { rig.As<CastleKitchen>()->Skip("win_agathapower"); });
    // The wait goes in steps of 0.05 seconds, at most 200 of them or 10 seconds, and stops at the
    // hand-over. The start of the video can then be timed from that moment to within one step.
    for (int i = 0; i < 200 && !rig.IsDone("get_lockelement13"); ++i) rig.Wait(0.05);
    ASSERT_TRUE(rig.IsDone("win_agathapower"));
    ASSERT_TRUE(rig.IsDone("get_lockelement13"));
    EXPECT_TRUE(rig.Has("inv_lockelement33"));
    EXPECT_EQ(rig.Alpha("spr_lockelement13"), 1.0);
    EXPECT_EQ(Counted(rig), "1");
    EXPECT_FALSE(rig.Exists("obj_mmg_agathapower"));
    // The video's delay is bracketed: after 1.0 second its sound must not have started, and after
    // 1.4 seconds it must have, which fits a delay of 1.2.
    rig.Wait(1.0);
    EXPECT_EQ(rig.Sounds("aud_castlekitchen_vidfall"), 0) << "1.2 s after the hand-over";
    rig.Wait(0.4);
    EXPECT_EQ(rig.Sounds("aud_castlekitchen_vidfall"), 1);
    EXPECT_FALSE(rig.Exists("gzz_castlekitchen_firststone")) << "the zone is complete";
    if (skip) {
      rig.Wait(1.0);  // the dialog shows
      EXPECT_TRUE(rig.Click("obj_int_dialog_video_skip", 1.0));
    }
    rig.Wait(2 * kStep);
    EXPECT_TRUE(rig.IsDone("see_falling"));
    EXPECT_EQ(rig.CurrentRoom(), "rm_spiritsroom");
    // Skipping has to stop the video's sound and the spirit's voice, once each. When the video is
    // played through, neither gets a stop line.
    EXPECT_EQ(rig.SoundLines("stop", "aud_castlekitchen_vidfall"), skip ? 1 : 0);
    EXPECT_EQ(rig.SoundLines("stop", "aud_evil_gloamveil_spirit_voc"), skip ? 1 : 0);
  }
}

TEST_F(CastleKitchenTest, ALockElementTakenBeforeTheVideoPlaysItAtTheNextEntry) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  Enter(rig);
  // The lock element is marked as taken while see_falling is still open, as in a save made between
  // the two. Entering the room again must start the video, or the way to the spirits' room would
  // stay shut.
  rig.Did({"get_lockelement13"});
  rig.Quit();
  EXPECT_EQ(rig.Sounds("aud_castlekitchen_vidfall"), 1);
  rig.Wait(2 * kStep);
  EXPECT_TRUE(rig.IsDone("see_falling"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_spiritsroom");
}

TEST_F(CastleKitchenTest, UnderTheExpeditionOnlyTheHandlersAreLoaded) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(2.0);
  // The journal must show one call to load the handlers. The room's ambience still plays under the
  // expedition, but the music of a first visit does not.
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_EQ(rig.Sounds("aud_castlekitchen_env"), 1);
  EXPECT_EQ(rig.Sounds("aud_danger_2_mus"), 0) << "Open does nothing";
}

}  // namespace
