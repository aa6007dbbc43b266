// The village square on the game's own assets: the guard's zoom at a new
// chapter, the well, the window and the bag, the mark and the greetings,
// the stone in both orders, the scene's win, and the door's key place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_villagesquare/villagesquare_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::VillageSquareSetup;

// Seconds to wait so that a scene video, with its fade, is over.
constexpr double kVideo = testing_support::kSquareVideo;
// Seconds to wait after a drop so that the item's use has played and its event is done. Tests that
// look at a moment in the middle of a use pass a shorter time.
constexpr double kUse = 3.0;

// Fixture whose texts_ and tasks_ lists are filled through Record. A test that checks a text or a
// task has to call Spy on its rig first; the lists belong to the fixture and not to the rig, so
// they outlive a rig made inside a loop.
class VillageSquareTest : public testing_support::RoomTestBase {
 protected:
  void Spy(RoomChapterRig& rig) { Record(rig, {.tasks = true}); }
  bool Tasked(const std::string& task) const {
    return std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end();
  }
};

TEST_F(VillageSquareTest, ANewChapterOpensTheSquareAndPlaysTheGuardsZoomOnce) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    RoomChapterRig rig{VillageSquareSetup()};
    // Both lists still hold the first pass's entries here. Left in place, they would satisfy Shown
    // and Tasked in the second pass even if the skipped video gave no text and no task.
    texts_.clear();
    tasks_.clear();
    rig.Begin();
    Spy(rig);
    EXPECT_TRUE(rig.IsDone("beg_level2"));
    EXPECT_TRUE(rig.IsDone("opn_villagesquare"));
    EXPECT_FALSE(rig.IsDone("see_zoomguard"));
    EXPECT_EQ(rig.Sounds("aud_zoomguard"), 1);
    if (skip) SkipVideo(rig);
    rig.Wait(kVideo);
    EXPECT_TRUE(rig.IsDone("see_zoomguard"));
    EXPECT_TRUE(Shown("bbt_villagesquare_zoomguard"));
    EXPECT_TRUE(Tasked("task2_1"));
    // A video that runs out needs no stop, so the count is 0; a skipped one has its sound stopped
    // once, with a fade of 0.2. Everything else checked here must be the same on both ways.
    EXPECT_EQ(rig.SoundLines("stop", "aud_zoomguard"), skip ? 1 : 0);
    EXPECT_EQ(rig.SoundLines("stop", "fade=0.2"), skip ? 1 : 0);
    EXPECT_EQ(rig.Sounds("aud_tension1_mus"), 1);
    EXPECT_EQ(rig.Num("rm_villagesquare", Num::color_g), 1.0);
    // The rig is back in the square after Quit, and the sound count starts anew: it was 1 before,
    // so the 0 below means that the zoom did not play at this second opening.
    rig.Quit();
    rig.Wait(kVideo);
    EXPECT_EQ(rig.Sounds("aud_zoomguard"), 0) << "once only";
  }
}

TEST_F(VillageSquareTest, LeavingDuringTheZoomPlaysItAgainAtTheNextOpen) {
  RoomChapterRig rig{VillageSquareSetup()};
  rig.Begin();
  // The test needs to leave while the zoom is still running; had the event been done already, the
  // second playing could not be expected.
  ASSERT_FALSE(rig.IsDone("see_zoomguard"));
  rig.Quit();
  EXPECT_EQ(rig.Sounds("aud_zoomguard"), 1);
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_zoomguard"));
}

TEST_F(VillageSquareTest, TheNetFreesTheBarAndTheGloveAndTheWellWaitsForItsPiece) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {});
  rig.OpenZone("pharmacydoor");
  rig.Click("spr_pharmacydoor_net2", 1.5);
  ASSERT_TRUE(rig.Has("inv_net2"));
  rig.CloseZone();
  rig.OpenZone("well2");
  // Checked before the drop, so that the later pick of the bar is known to be the net's doing.
  EXPECT_FALSE(rig.Input("spr_well2_lockingbar"));
  rig.Drop("inv_net2", "obj_well2_use_net2", kUse);
  EXPECT_TRUE(rig.IsDone("use_net2"));
  // The use animation rests on its last checked frame, 300, while a second animation, the net's
  // static one, goes on playing in its place.
  EXPECT_EQ(rig.Num("anm_well2_use_net2", Num::frame), 300.0);
  EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_well2_net2_static"));
  for (const char* pick : {"spr_well2_lockingbar", "spr_well2_leftglove", "spr_well2_hammer2"})
    rig.Click(pick, 1.5);
  EXPECT_TRUE(rig.Has("inv_lockingbar"));
  EXPECT_TRUE(rig.Has("inv_leftglove"));
  EXPECT_FALSE(rig.Exists("spr_well2_hammer2_shadow"));
  EXPECT_EQ(rig.Alpha("spr_villagesquare_well2_lockingbar"), 0.0) << "deleted after its show";
  EXPECT_EQ(rig.OpenZoneName(), "zz_well2") << "the pendulum and the piece are still there";
}

// The well's piece lies under the frame's corner: the frame lets the click
// through wherever the zone is.
TEST_F(VillageSquareTest, TheWellsPieceUnderTheFramesCornerTakesItsClick) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {});
  rig.OpenZone("well2");
  ASSERT_EQ(rig.OpenZoneName(), "zz_well2");
  // Asks whether a click would get through and makes none, so the piece stays where it is.
  EXPECT_TRUE(rig.Reachable("spr_well2_collect2"));
}

TEST_F(VillageSquareTest, TheStoneInEitherOrderPlaysTheCombinedBlowAfterTheSecondTool) {
  // With hammer_first true, first is "hammer2" and second is "chisel"; the other pass swaps them.
  // The item, the drop place and the event names are all built from these two strings.
  for (bool hammer_first : {true, false}) {
    SCOPED_TRACE(hammer_first);
    RoomChapterRig rig{VillageSquareSetup()};
    BeginPastZoom(rig, {"get_hammer2", "use_net2", "use_lockingbar", "get_chisel",
                        "use_submissivemark", "see_greetings"});
    rig.Give({"inv_hammer2", "inv_chisel"});
    const std::string first = hammer_first ? "hammer2" : "chisel";
    const std::string second = hammer_first ? "chisel" : "hammer2";
    // The drop on the gate opens the zone and does not use the tool up, which is why the same item
    // is dropped again inside.
    rig.Drop("inv_" + first, "gzz_villagesquare_stone2", 3.0);
    ASSERT_EQ(rig.OpenZoneName(), "zz_stone2");
    rig.Drop("inv_" + first, "obj_stone2_use_" + first, kUse);
    EXPECT_TRUE(rig.IsDone("use_" + first));
    // The picture is named "hammer" without the 2, so its name cannot be built from `first` as the
    // others are.
    EXPECT_EQ(rig.Alpha(hammer_first ? "spr_villagesquare_stone2_hammer"
                                     : "spr_villagesquare_stone2_chisel"),
              1.0);
    EXPECT_EQ(rig.OpenZoneName(), "zz_stone2");
    // Half a second is short on purpose: it ends while the second tool is still in play, before
    // its event may be done. The wait of 2 * 3.0 = 6 seconds after it covers the rest of the
    // animation and the combined blow.
    rig.Drop("inv_" + second, "obj_stone2_use_" + second, 0.5);
    EXPECT_FALSE(rig.IsDone("use_" + second)) << "the blow follows the tool's own animation";
    rig.Wait(2 * kUse);
    EXPECT_TRUE(rig.IsDone("use_" + second));
    // One blow for the two tools: the first tool alone must not have sounded it. After the blow
    // the zone closes, its gate goes and the scene's gate takes input.
    EXPECT_EQ(rig.Sounds("aud_hit_hammer"), 1);
    EXPECT_FALSE(rig.OpenZoneName());
    EXPECT_FALSE(rig.Exists("gzz_villagesquare_stone2"));
    EXPECT_EQ(rig.Num("gho_villagesquare_hoancientinscription", Num::input), 1.0);
    EXPECT_FALSE(rig.Exists("spr_villagesquare_stone2_board"));
    EXPECT_TRUE(rig.InputFree());
  }
}

// The gate takes input only after the mark; opened by hand, it still asks
// for the greetings.
TEST_F(VillageSquareTest, ToolsOnTheStonesGateWaitForTheGreetings) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {"get_hammer2"});
  rig.Run([&] {
    // Without input the gate would turn the drop away for that reason alone, and the check on the
    // greetings would never be reached.
    rig.scene().SetNum("gzz_villagesquare_stone2", Num::input, 1.0);
    rig.scene().SetNum("gzz_villagesquare_stone2", Num::active, 1.0);
  });
  rig.Give({"inv_hammer2"});
  rig.Drop("inv_hammer2", "gzz_villagesquare_stone2", 3.0);
  EXPECT_FALSE(rig.OpenZoneName()) << "refused before the greetings";
  EXPECT_TRUE(rig.Has("inv_hammer2"));
  // The missing events are marked in the running game, with no reload, so the same drop on the
  // same gate now differs in nothing but the progress.
  rig.Run([&] {
    for (const char* e : {"use_leftglove", "use_ballpen2", "get_submissivemark",
                          "use_submissivemark", "see_greetings"})
      rig.hubs().cmn.SetEventDone(e);
  });
  rig.Drop("inv_hammer2", "gzz_villagesquare_stone2", 3.0);
  EXPECT_EQ(rig.OpenZoneName(), "zz_stone2");
  EXPECT_TRUE(rig.Has("inv_hammer2"));
}

TEST_F(VillageSquareTest, TheMarkPlaysTheGreetingsAndIsRefusedWhileAZoneOrTheWindowIsOpen) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {"use_leftglove", "use_ballpen2"});
  Spy(rig);
  rig.Give({"inv_submissivemark"});
  // The same drop is tried three times: with a zone open, with the item's window open, and with
  // neither. The first two must leave the mark unused, or the third would have nothing to drop.
  rig.OpenZone("well2");
  rig.Drop("inv_submissivemark", "obj_villagesquare_use_submissivemark", 2.0);
  EXPECT_FALSE(rig.IsDone("use_submissivemark"));
  rig.CloseZone();
  // Nor while the composite item's window is open.
  rig.Click("inv_iprightglove", 1.0);
  // Makes sure that the window really is open; otherwise the refusal below would prove nothing
  // about it.
  ASSERT_EQ(rig.hubs().interface.GetCurrentInv(), "deploy_inv_iprightglove");
  rig.Drop("inv_submissivemark", "obj_villagesquare_use_submissivemark", 2.0);
  EXPECT_FALSE(rig.IsDone("use_submissivemark"));
  rig.Run([&] { rig.hubs().common_impl.HideDeployInv(); });
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Input("gzz_villagesquare_stone2"));
  rig.Drop("inv_submissivemark", "obj_villagesquare_use_submissivemark", kUse);
  EXPECT_TRUE(rig.IsDone("use_submissivemark"));
  EXPECT_EQ(rig.Sounds("aud_greetings"), 1);
  // Together with the drop's own 3 seconds this makes 8, enough for the mark's use and then the
  // greetings' video.
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_greetings"));
  EXPECT_TRUE(Tasked("task2_2"));
  EXPECT_EQ(rig.Sounds("aud_tension2_mus"), 1);
  EXPECT_TRUE(rig.Input("gzz_villagesquare_stone2"));
  EXPECT_EQ(rig.Num("anm_villagesquare_guard", Num::visible), 0.0);
  EXPECT_EQ(rig.Num("anm_villagesquare_guard_2", Num::visible), 1.0);
}

TEST_F(VillageSquareTest, GreetingsCutShortStartAgainAtTheNextEntry) {
  RoomChapterRig rig{VillageSquareSetup()};
  // The record is that of a player who left during the greetings: the mark is used, but
  // see_greetings is not done. No drop follows, so the sound must come from entering the room.
  BeginPastZoom(rig, {"use_submissivemark"});
  EXPECT_EQ(rig.Sounds("aud_greetings"), 1);
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_greetings"));
}

TEST_F(VillageSquareTest, ThePlaquesInEitherOrderOpenTheBagWithInputFree) {
  // With lower_first true the names become "inv_handbagslowerplaque" and then
  // "inv_handbagsupperplaque"; the other pass reverses them. After the first plaque the bag must
  // still be shut and the ink out of reach.
  for (bool lower_first : {true, false}) {
    SCOPED_TRACE(lower_first);
    RoomChapterRig rig{VillageSquareSetup()};
    BeginPastZoom(rig, {"use_net2", "use_lockingbar"});
    rig.Give({"inv_handbagslowerplaque", "inv_handbagsupperplaque"});
    const std::string first = lower_first ? "lower" : "upper";
    const std::string second = lower_first ? "upper" : "lower";
    rig.OpenZone("headmanswindow");
    rig.Drop("inv_handbags" + first + "plaque",
             "obj_headmanswindow_use_handbags" + first + "plaque", kUse);
    EXPECT_TRUE(rig.Exists("spr_headmanswindow_bag"));
    EXPECT_FALSE(rig.Input("spr_headmanswindow_ink2"));
    // The wait is 1.2 seconds and not kUse: long enough for the plaque's event to be done, short
    // enough to find the bag's opening still playing. A longer wait could miss the moment in which
    // input has to be free.
    rig.Drop("inv_handbags" + second + "plaque",
             "obj_headmanswindow_use_handbags" + second + "plaque", 1.2);
    ASSERT_TRUE(rig.IsDone("use_handbags" + second + "plaque"));
    EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_headmanswindow_bag_open"));
    EXPECT_TRUE(rig.InputFree()) << "free while the bag opens";
    EXPECT_EQ(rig.Sounds("aud_suitcase_open"), 1);
    EXPECT_FALSE(rig.Exists("spr_headmanswindow_bag"));
    EXPECT_TRUE(rig.Input("spr_headmanswindow_ink2"));
    EXPECT_TRUE(rig.Exists("anm_headmanswindow_handbagsupperplaque_hh"))
        << "the upper's hint stays";
    EXPECT_EQ(rig.Alpha("spr_villagesquare_headmanswindow_bag_open"), 1.0);
    EXPECT_EQ(rig.OpenZoneName(), "zz_headmanswindow") << "the window never closes in the story";
  }
}

TEST_F(VillageSquareTest, TheWrenchPlaysItsVideoThenItsAnimationAndThePendulumFliesIn) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(
      rig, {"use_net2", "use_lockingbar", "use_handbagslowerplaque", "use_handbagsupperplaque"});
  rig.Give({"inv_adjustablewrench"});
  rig.OpenZone("well2");
  // One second ends inside the video: its sound has started, input is held and the zone's
  // animation still stands at frame 0. The 2.0 + 3.0 = 5 seconds that follow cover the rest of
  // both and the pendulum's flight.
  rig.Drop("inv_adjustablewrench", "obj_well2_use_adjustablewrench", 1.0);
  EXPECT_EQ(rig.Sounds("aud_use_adjustablewrench_villagesquare"), 1);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Num("anm_well2_use_adjustablewrench", Num::frame), 0.0) << "the video first";
  rig.Wait(2.0 + kUse);
  EXPECT_TRUE(rig.IsDone("use_adjustablewrench"));
  // Nothing clicks the pendulum; the wrench's use brings it into the inventory and marks its event
  // by itself.
  EXPECT_TRUE(rig.IsDone("get_pendulum"));
  EXPECT_TRUE(rig.Has("inv_pendulum"));
  EXPECT_FALSE(rig.Exists("spr_villagesquare_well2_pendulum"));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(VillageSquareTest, TheDoorsKeyPlaceAnswersByTheScenesWin) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {});
  Spy(rig);
  rig.OpenZone("pharmacydoor");
  rig.Click("obj_pharmacydoor_use_pharmacykey", 2.0);
  // The win is marked between two equal clicks, so it alone changes the answer. The whole list is
  // compared, in order, so an extra or repeated text fails as well.
  rig.Run([&] { rig.hubs().cmn.SetEventDone("win_hoancientinscription"); });
  rig.Click("obj_pharmacydoor_use_pharmacykey", 2.0);
  EXPECT_EQ(texts_, (std::vector<std::string>{"bbt_pharmacydoor_use_pharmacykey",
                                              "bbt_pharmacydoor_use_pharmacykey_2"}));
}

TEST_F(VillageSquareTest, TheKeyOpensTheExitToThePharmacy) {
  RoomChapterRig rig{VillageSquareSetup()};
  // The net lies in the door's zone, so it is marked as taken; the key is then the last thing to
  // do there and the zone is expected to close.
  BeginPastZoom(rig, {"get_net2", "win_hoancientinscription", "see_afterhoancientinscription"});
  rig.Give({"inv_pharmacykey"});
  rig.OpenZone("pharmacydoor");
  rig.Drop("inv_pharmacykey", "obj_pharmacydoor_use_pharmacykey", kUse);
  EXPECT_TRUE(rig.IsDone("use_pharmacykey"));
  EXPECT_FALSE(rig.OpenZoneName());
  EXPECT_TRUE(rig.Input("grm_villagesquare_pharmacy"));
  rig.Click("grm_villagesquare_pharmacy", 3.0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_pharmacy");
}

TEST_F(VillageSquareTest, AfterTheWinTheGateGoesAndTheTextTaskAndMusicComeOnce) {
  RoomChapterRig rig{VillageSquareSetup()};
  // The win is done but see_afterhoancientinscription is not, so entering the room has to play
  // what follows the win and mark it. After Quit the event is done, and the music's count of 0
  // shows that it is not played again.
  BeginPastZoom(rig, {"use_hammer2", "use_chisel", "use_submissivemark", "see_greetings",
                      "win_hoancientinscription"});
  Spy(rig);
  EXPECT_FALSE(rig.Exists("gho_villagesquare_hoancientinscription"));
  EXPECT_EQ(rig.Alpha("spr_villagesquare_stone2_ho"), 1.0);
  EXPECT_TRUE(rig.IsDone("see_afterhoancientinscription"));
  EXPECT_EQ(rig.Sounds("aud_before_action_mus"), 1);
  rig.Quit();
  EXPECT_EQ(rig.Sounds("aud_before_action_mus"), 0);
}

TEST_F(VillageSquareTest, AStartedSceneShowsThePassageAndKeepsItsGate) {
  RoomChapterRig rig{VillageSquareSetup()};
  // The scene's win gets a start mark but no done mark, as when a player enters the scene and
  // leaves it unfinished. The passage looks as it does after the win, with alpha 1.0, yet the gate
  // stays usable and the events that follow a win must not come.
  BeginPastZoom(rig, {"use_hammer2", "use_chisel", "use_submissivemark", "see_greetings"},
                {"win_hoancientinscription"});
  EXPECT_EQ(rig.Alpha("spr_villagesquare_stone2_ho"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_villagesquare_stone2_boards"));
  ASSERT_TRUE(rig.Exists("gho_villagesquare_hoancientinscription"));
  EXPECT_EQ(rig.Num("gho_villagesquare_hoancientinscription", Num::input), 1.0);
  EXPECT_FALSE(rig.IsDone("see_afterhoancientinscription"));
}

}  // namespace
