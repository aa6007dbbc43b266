// The square rebuilt from progress: the well waiting for its piece, the
// window that never closes in the story, a finished square after a reload,
// and the expedition's replay, where the window does close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_villagesquare/villagesquare_moves.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::VillageSquareSetup;

// Seven events that the expedition test replays one at a time through their handlers. The story
// test marks the same seven as done in its saved record, so the two tests part on how the game was
// started and not on what was done at the window. Keep both lists equal, or that contrast is lost.
const std::vector<const char*> kWindow = {"get_adjustablewrench",
                                          "get_ballpen2",
                                          "get_chisel",
                                          "get_ink2",
                                          "use_handbagslowerplaque",
                                          "use_lockingbar",
                                          "use_handbagsupperplaque"};

TEST(VillageSquareReplayTest, TheWellClosesOnlyOnceItsPieceIsFound) {
  RoomChapterRig rig{VillageSquareSetup()};
  // The record leaves get_collect2_obj_7 out, so one find is still due in the well and its gate
  // must survive the rebuild.
  BeginPastZoom(rig, {"get_hammer2", "get_lockingbar", "get_leftglove", "get_pendulum", "use_net2",
                      "use_adjustablewrench", "get_net2", "use_lockingbar"});
  rig.OpenZone("well2");
  ASSERT_EQ(rig.OpenZoneName(), "zz_well2");
  EXPECT_TRUE(rig.Exists("gzz_villagesquare_well2"));
  // No drop is made in this test, so frame 300 can come only from the rebuild out of the done
  // use_adjustablewrench.
  EXPECT_EQ(rig.Num("anm_well2_use_adjustablewrench", Num::frame), 300.0);
  // This click takes the last thing the zone waits for. The five seconds let the find finish and
  // the zone close by itself, since the test never calls CloseZone.
  rig.Click("spr_well2_collect2", 5.0);
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_7"));
  EXPECT_FALSE(rig.OpenZoneName());
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_well2"));
  EXPECT_FALSE(rig.Exists("spr_villagesquare_well2_collect2"));
}

TEST(VillageSquareReplayTest, InTheStoryTheWindowKeepsItsGateWithEverythingDone) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {"get_adjustablewrench", "get_ballpen2", "get_chisel", "get_ink2",
                      "use_handbagslowerplaque", "use_lockingbar", "use_handbagsupperplaque"});
  rig.OpenZone("headmanswindow");
  EXPECT_EQ(rig.OpenZoneName(), "zz_headmanswindow");
  EXPECT_TRUE(rig.Exists("gzz_villagesquare_headmanswindow"));
  EXPECT_EQ(rig.Num("anm_headmanswindow_bag_open", Num::frame), 300.0);
  EXPECT_FALSE(rig.Exists("spr_headmanswindow_bag"));
  EXPECT_TRUE(rig.Exists("anm_headmanswindow_handbagsupperplaque_hh"));
}

TEST(VillageSquareReplayTest, AReloadOfAFinishedSquareRebuildsItWithoutPlaying) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(
      rig,
      {"get_net2",
       "get_hammer2",
       "use_net2",
       "get_lockingbar",
       "get_leftglove",
       "use_lockingbar",
       "get_ballpen2",
       "get_chisel",
       "use_leftglove",
       "use_ballpen2",
       "get_submissivemark",
       "use_submissivemark",
       "see_greetings",
       "use_hammer2",
       "use_chisel",
       "use_handbagslowerplaque",
       "use_handbagsupperplaque",
       "get_adjustablewrench",
       "get_ink2",
       "use_adjustablewrench",
       "get_pendulum",
       "win_hoancientinscription",
       "see_afterhoancientinscription",
       "use_pharmacykey",
       "get_collect2_obj_7"},
      {}, [](game::ProfileRecord& record) {
        // The find is written in two places, as a done event in the progress and as a counted
        // entry in collectibles2. The edit adds the second, so that the record agrees with itself.
        record.collectibles2 = platform::Value{{"count", 1}, {"get_collect2_obj_7", {{"done", 1}}}};
      });
  EXPECT_EQ(rig.Sounds("aud_use_"), 0) << "no use plays again";
  EXPECT_EQ(rig.Sounds("aud_greetings"), 0);
  EXPECT_TRUE(rig.Input("grm_villagesquare_pharmacy"));
  EXPECT_FALSE(rig.Exists("gho_villagesquare_hoancientinscription"));
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_stone2"));
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_well2"));
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_pharmacydoor"));
  EXPECT_TRUE(rig.Exists("gzz_villagesquare_headmanswindow"));
  EXPECT_EQ(rig.Num("anm_villagesquare_guard_2", Num::visible), 1.0);
  EXPECT_EQ(rig.Alpha("spr_villagesquare_stone2_ho"), 1.0);
  EXPECT_EQ(rig.Num("spr_villagesquare_well2_pendulum", Num::ang), 0.0) << "taken, so gone";
  for (const char* gone :
       {"spr_villagesquare_well2_hammer2", "spr_villagesquare_pharmacydoor",
        "spr_villagesquare_headmanswindow_window", "obj_villagesquare_use_submissivemark"})
    EXPECT_FALSE(rig.Exists(gone)) << gone;
  // The stone's gate is gone by now, so the zone cannot be reached by way of it; the test goes to
  // the zone directly to see that its inside was rebuilt as well. Frame 900 then comes from the
  // record, as no tool was dropped.
  rig.Run([&] { rig.hubs().common.GotoSubRoom("zz_stone2", std::nullopt); });
  rig.Wait(2.0);
  EXPECT_EQ(rig.Num("anm_stone2_use_chisel_hammer", Num::frame), 900.0);
  EXPECT_FALSE(rig.Exists("anm_stone2_click_board"));
}

TEST(VillageSquareReplayTest, UnderTheExpeditionOpenPlaysNothingAndTheWindowCloses) {
  RoomChapterRig rig{VillageSquareSetup()};
  // A fresh profile is used and not BeginPastZoom, so see_zoomguard is not done. The zoom's
  // silence below is therefore due to the expedition and not to a saved event.
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(2.0);
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.Entry("beg_level2").done == 1);
  EXPECT_EQ(rig.Sounds("aud_zoomguard"), 0);
  EXPECT_EQ(rig.Sounds("aud_villagesquare_env"), 1);
  // What the expedition's loader replays: every event of the window.
  game::ProgressEntry replayed;
  replayed.done = 1;
  replayed.start = 1;
  // The first four events are just marked, without a handler call. Each window event is marked and
  // then handled before the next one is marked, so the handlers see the list grow: the first finds
  // one of the seven done, and the last, use_handbagsupperplaque, finds all seven.
  rig.Run([&] {
    for (const char* e : {"opn_villagesquare", "get_lockingbar", "use_net2", "get_net2"})
      rig.Entry(e) = replayed;
    for (const char* e : kWindow) {
      rig.Entry(e) = replayed;
      rig.hubs().cmn.CallEventHandler(e, {});
    }
  });
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Exists("gzz_villagesquare_headmanswindow"));
  // The well keeps its gate because its own finds, get_hammer2 for one, were not replayed. This
  // shows that the window closed on its own events and that the replay did not clear every gate.
  EXPECT_TRUE(rig.Exists("gzz_villagesquare_well2"));
}

}  // namespace
