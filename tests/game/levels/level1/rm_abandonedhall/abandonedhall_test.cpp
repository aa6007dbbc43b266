// The abandoned hall on the game's assets: the entrance and the rats, the
// ritual in every order, the keys and the lock game, the linked pick-ups,
// the scepter's fragment count, the mirror, the magical sight, and the
// pending scenes after a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/rm_abandonedhall/abandonedhall_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;

// Drives the hall through a fresh RoomChapterRig in each test, or in each pass of a loop, so no
// game progress leaks from one case to the next. Tests reach their starting point with Did and
// Give instead of playing the steps before it, then act by drops, clicks and zone openings and
// read back done marks, opacities, sounds and the current room. What the game says is collected by
// the fixture, which outlives the rigs of a loop, so text checks depend on when recording starts
// and when the list is cleared. Quit followed by a wait continues from the saved progress, which
// is how replays and pending scenes are reached.
constexpr const char* kRoom = "rm_abandonedhall";
constexpr double kEntrance = testing_support::kHallEntrance;
// The wait after an action that sets off a scene. The checks that follow expect the scene to be
// over, so a longer scene in the room needs a longer wait here.
constexpr double kStep = 4.0;

class AbandonedHallTest : public testing_support::RoomTestBase {
 protected:
  // A new game past the entrance, the texts and tutorial pages recorded.
  void Enter(RoomChapterRig& rig) {
    // Recording starts only after the entrance, so what is said during those three seconds does
    // not count in later text or page checks.
    rig.Begin();
    rig.Wait(kEntrance);
    Record(rig);
  }
  // This overload hides the base class's Record, so the call has to name the base. It turns on
  // page recording, which the Pages check in the lock test relies on.
  void Record(RoomChapterRig& rig) { RoomTestBase::Record(rig, {.pages = true}); }
  // Reads the number shown for the throne fragments as text, so it is compared with "2" or "3" and
  // not with integers.
  static std::string Counted(RoomChapterRig& rig) {
    return RoomTestBase::Counted(rig, "thronefragment33");
  }
};

TEST_F(AbandonedHallTest, TheFirstEntryPlaysOnceAndTheRatsOnlyAtTheFirstOpening) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_abandonedhall"));
  // The way back to the study is absent while the entrance is still running.
  EXPECT_FALSE(rig.Exists("grm_abandonedhall_mediumsstudy"));
  rig.Wait(kEntrance);
  EXPECT_TRUE(rig.IsDone("see_enter"));
  EXPECT_FALSE(rig.Exists("anm_abandonedhall_enter"));
  EXPECT_EQ(rig.Sounds("aud_agatha_2_voc"), 1);

  rig.OpenZone("skeleton");
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("see_skeletonrats"));
  EXPECT_EQ(rig.Sounds("aud_see_rats"), 1);
  EXPECT_FALSE(rig.Exists("vid_skeleton_rats"));
  // The second opening gets the same wait as the first, so a repeated rats scene would have had
  // time to raise the sound count to 2.
  rig.CloseZone();
  rig.OpenZone("skeleton");
  rig.Wait(kStep);
  EXPECT_EQ(rig.Sounds("aud_see_rats"), 1);

  rig.Quit();
  rig.Wait(kEntrance);
  EXPECT_EQ(rig.Sounds("aud_see_enter"), 0) << "the entrance plays only on the first entry";
}

// The rats' handler deletes the video: it is put away before, not after.
TEST_F(AbandonedHallTest, TheRatsVideoEndsWithoutTouchingTheVideoItsHandlerDeleted) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  rig.Begin();
  rig.Wait(kEntrance);
  rig.OpenZone("skeleton");
  rig.Wait(kStep);
  // Stops the test if the rats never ran; otherwise the zero log count below would pass without
  // proving anything.
  ASSERT_TRUE(rig.IsDone("see_skeletonrats"));
  EXPECT_EQ(rig.LogCount("no object 'vid_skeleton_rats'"), 0);
}

TEST_F(AbandonedHallTest, TheRitualInEveryOrderRaisesTheSkeletonOnlyAtTheLastUse) {
  std::vector<std::string> order = {"chalk", "livecoal", "tilelivingdeath"};
  // next_permutation visits every order only when it starts from the sorted one. With three items
  // the loop runs six times.
  std::sort(order.begin(), order.end());
  do {
    SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2]);
    RoomChapterRig rig{testing_support::AbandonedHallSetup()};
    // The text list belongs to the fixture and not to the rig, so lines from the previous order
    // would still be in it.
    texts_.clear();
    Enter(rig);
    rig.Did({"see_skeletonrats", "get_tilelivingdeath"});
    // The chalk and the coal come from the kitchen: only their items here.
    rig.Give({"inv_chalk", "inv_livecoal"});
    rig.OpenZone("skeleton");
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string item = order[i];
      // Read before the drop, since the hint on an empty place depends on whether the tile already
      // lies there. For chalk, livecoal, tile both hints end in _1; for tile, chalk, livecoal both
      // end in _2.
      const bool tile_in = rig.IsDone("use_tilelivingdeath");
      if (item != "tilelivingdeath") {
        texts_.clear();
        rig.Click("obj_skeleton_use_" + item, kStep);
        EXPECT_TRUE(Shown("bbt_skeleton_use_" + item + (tile_in ? "_2" : "_1"))) << item;
      }
      texts_.clear();
      rig.Drop("inv_" + item, "obj_skeleton_use_" + item, kStep);
      ASSERT_TRUE(rig.IsDone("use_" + item)) << item;
      const bool last = i + 1 == order.size();
      // The last use gets 4 + 12 = 16 seconds in all, the earlier ones 4.
      if (last) rig.Wait(3 * kStep);  // the fire, then the skeleton rises
      EXPECT_EQ(rig.IsDone("see_riseskeleton"), last) << item;
      if (item == "tilelivingdeath") {
        // The tile's own remark is expected only while something is still missing. As the last
        // item it gives way to the rising skeleton.
        EXPECT_EQ(Shown("bbt_skeleton_tilelivingdeath_after"), !last);
      }
    }
    EXPECT_EQ(rig.Sounds("aud_skeleton_up"), 1);
    EXPECT_EQ(rig.Alpha("spr_abandonedhall_skeleton_over_skeleton"), 1.0);
    EXPECT_EQ(rig.Alpha("anm_abandonedhall_static"), 1.0);
    rig.Talk(1);
    EXPECT_TRUE(rig.IsDone("dlg_martha"));
    EXPECT_EQ(rig.CurrentRoom(), "ho_hospiritsvictim");
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(AbandonedHallTest, EitherKeySecondShowsTheLockAndGoesToTheLockGame) {
  for (bool sun_first : {true, false}) {
    SCOPED_TRACE(sun_first);
    RoomChapterRig rig{testing_support::AbandonedHallSetup()};
    Enter(rig);
    // Marking get_starskey done also puts the key in the inventory, so only the sun key has to be
    // given.
    rig.Did({"see_skeletonrats", "get_starskey", "clk_ivy"});
    rig.Give({"inv_sunkey"});
    rig.OpenZone("fresco");
    const std::vector<std::string> keys = sun_first
                                              ? std::vector<std::string>{"sunkey", "starskey"}
                                              : std::vector<std::string>{"starskey", "sunkey"};
    rig.Drop("inv_" + keys[0], "obj_fresco_use_" + keys[0], kStep);
    ASSERT_TRUE(rig.IsDone("use_" + keys[0]));
    // One key alone must leave the lock hidden, whichever key it is.
    EXPECT_EQ(rig.Alpha("gmg_abandonedhall_mglock"), 0.0);
    EXPECT_TRUE(rig.Exists("anm_fresco_keys_hh")) << "the other key's place still reacts";
    rig.Drop("inv_" + keys[1], "obj_fresco_use_" + keys[1], kStep);
    ASSERT_TRUE(rig.IsDone("use_" + keys[1]));
    EXPECT_EQ(rig.CurrentRoom(), "mg_mglock");
    EXPECT_FALSE(rig.Exists("obj_abandonedhall_clk_door"));
    EXPECT_EQ(rig.Alpha("gmg_abandonedhall_mglock"), 1.0);
  }
}

TEST_F(AbandonedHallTest, TheLockWinOpensTheKitchenAndAsksForTheTutorialAtEachOpen) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  Enter(rig);
  rig.Did({"win_mglock"});
  EXPECT_EQ(rig.Alpha("grm_abandonedhall_castlekitchen"), 1.0);
  EXPECT_FALSE(rig.Exists("gmg_abandonedhall_mglock"));
  rig.Quit();
  Record(rig);
  EXPECT_EQ(rig.Alpha("grm_abandonedhall_castlekitchen"), 1.0) << "the replay opens it again";
  EXPECT_EQ(rig.Num("grm_abandonedhall_castlekitchen", Num::input), 1.0);
  rig.GotoRoom("rm_castlekitchen");
  rig.Wait(2.0);
  rig.GotoRoom("rm_abandonedhall");
  rig.Wait(2.0);
  // A lower bound, because the page may be asked for at more than one opening.
  EXPECT_GE(Pages("tutorial_location"), 1);
}

TEST_F(AbandonedHallTest, OneClickOnTheFileOrTheKernelTakesBoth) {
  for (const char* first : {"file", "casketkernel"}) {
    SCOPED_TRACE(first);
    RoomChapterRig rig{testing_support::AbandonedHallSetup()};
    Enter(rig);
    rig.Did({"use_skeletonhand"});
    rig.OpenZone("thickets");
    // Counted from here, so that only the pick-up sounds of this click are compared: one for each
    // of the two items.
    const int before = rig.Sounds("aud_get_inv_sfx");
    rig.Click(std::string("spr_thickets_") + first, 2.0);
    EXPECT_TRUE(rig.IsDone("get_file"));
    EXPECT_TRUE(rig.IsDone("get_casketkernel"));
    EXPECT_TRUE(rig.Has("inv_file"));
    EXPECT_TRUE(rig.Has("inv_casketkernel"));
    EXPECT_EQ(rig.Sounds("aud_get_inv_sfx") - before, 2);
  }
}

TEST_F(AbandonedHallTest, TheScepterGivesTheThirdFragmentAndTheTileAndTheCounterCounts) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  Enter(rig);
  // Two fragments are in hand, so the counter starts at 2 and the scepter's use has to bring it to
  // 3 with no further click.
  rig.Did({"get_thronefragment13", "get_thronefragment23", "get_scepter"});
  EXPECT_EQ(Counted(rig), "2");
  rig.OpenZone("thickets");
  rig.Drop("inv_scepter", "obj_thickets_use_scepter", kStep);
  ASSERT_TRUE(rig.IsDone("use_scepter"));
  EXPECT_TRUE(rig.IsDone("get_thronefragment33"));
  EXPECT_TRUE(rig.IsDone("get_tilelivingdeath"));
  EXPECT_TRUE(rig.Has("inv_tilelivingdeath"));
  EXPECT_EQ(Counted(rig), "3");
  EXPECT_EQ(rig.Alpha("spr_thronefragment33"), 1.0);
}

TEST_F(AbandonedHallTest, TheSolutionIsRefusedByTheDirtyMirrorAndKeptAfterItsUse) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  Enter(rig);
  rig.Did({"see_skeletonrats", "get_pieceoffabric"});
  rig.Give({"inv_allseeingsolution"});
  rig.OpenZone("skeleton");
  // Dropped on the fabric's place on purpose: while the mirror is dirty, the solution gets a
  // refusal there and stays in the inventory.
  rig.Drop("inv_allseeingsolution", "obj_skeleton_use_pieceoffabric", 1.0);
  EXPECT_TRUE(Shown("bbt_skeleton_use_allseeingsolution"));
  EXPECT_FALSE(rig.IsDone("use_allseeingsolution2"));
  EXPECT_TRUE(rig.Has("inv_allseeingsolution"));
  rig.Drop("inv_pieceoffabric", "obj_skeleton_use_pieceoffabric", kStep);
  ASSERT_TRUE(rig.IsDone("use_pieceoffabric"));
  EXPECT_FALSE(rig.Exists("obj_skeleton_use_pieceoffabric"));
  rig.Drop("inv_allseeingsolution", "obj_skeleton_use_allseeingsolution2", kStep);
  EXPECT_TRUE(rig.IsDone("use_allseeingsolution2"));
  EXPECT_TRUE(rig.Has("inv_allseeingsolution"));
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "the zone closes for the video";
}

// The solution waits for the clean mirror, wherever on the mirror it lands.
TEST_F(AbandonedHallTest, TheSolutionOnItsOwnPlaceWaitsForTheFabric) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  Enter(rig);
  rig.Did({"see_skeletonrats", "get_pieceoffabric"});
  rig.Give({"inv_allseeingsolution"});
  rig.OpenZone("skeleton");
  rig.Drop("inv_allseeingsolution", "obj_skeleton_use_allseeingsolution2", kStep);
  EXPECT_FALSE(rig.IsDone("use_allseeingsolution2"));
  // OpenZone takes the short name, but the open zone is reported with its zz_ prefix. The zone
  // staying open shows that no video was started.
  EXPECT_EQ(rig.OpenZoneName(), "zz_skeleton");
  EXPECT_TRUE(rig.Has("inv_allseeingsolution"));
  EXPECT_TRUE(rig.Exists("spr_skeleton_mirror_hh_dirt"));
  EXPECT_EQ(rig.Alpha("spr_abandonedhall_skeleton_dirt_mirror"), 1.0);
  // The same two drops in the right order must still work, so the early attempt has left nothing
  // blocked.
  rig.Drop("inv_pieceoffabric", "obj_skeleton_use_pieceoffabric", kStep);
  rig.Drop("inv_allseeingsolution", "obj_skeleton_use_allseeingsolution2", kStep);
  EXPECT_TRUE(rig.IsDone("use_allseeingsolution2"));
}

TEST_F(AbandonedHallTest, TheMagicalSightSkippedOrWatchedLeavesTheIvyClickable) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    RoomChapterRig rig{testing_support::AbandonedHallSetup()};
    texts_.clear();
    Enter(rig);
    rig.Did({"use_pieceoffabric", "use_allseeingsolution2"});
    // Both uses are done but the sight has not been seen, so coming back to the room starts the
    // pending video.
    rig.Quit();
    // Recording is set up anew after Quit, or the texts checked below would not be collected.
    Record(rig);
    rig.Wait(0.5);
    // Half a second in, the video must still be running, or the skip would have nothing to skip.
    EXPECT_FALSE(rig.IsDone("see_magicalsight"));
    if (skip)
      rig.Click("obj_int_dialog_video_skip", 1.0);
    else
      rig.Wait(6.0);
    rig.Wait(kStep);
    EXPECT_TRUE(rig.IsDone("see_magicalsight"));
    EXPECT_EQ(rig.Sounds("aud_see_arm"), 1);
    EXPECT_TRUE(Shown("bbt_skeleton_allseeingsolution_after"));
    // Looks in the sound journal for a line that stops the video's own sound. Such a line is
    // expected after a skip and must be missing when the video plays to its end.
    const bool faded =
        std::any_of(rig.platform().sound().Journal().begin(),
                    rig.platform().sound().Journal().end(), [](const std::string& l) {
                      return l.find("stop") != std::string::npos &&
                             l.find("aud_abandonedhall_vidmagicalvision") != std::string::npos;
                    });
    EXPECT_EQ(faded, skip);
    EXPECT_EQ(rig.Num("obj_abandonedhall_clk_ivy", Num::input), 1.0);
    rig.Click("obj_abandonedhall_clk_ivy", 2.0);
    EXPECT_TRUE(rig.IsDone("clk_ivy"));
    EXPECT_EQ(rig.Num("gzz_abandonedhall_fresco", Num::input), 1.0);
    EXPECT_TRUE(Shown("bbt_abandonedhall_ivy"));
  }
}

TEST_F(AbandonedHallTest, AfterTheKnifeTheMirrorShowsNoIvyWhicheverZoneOpensFirst) {
  for (bool skeleton_first : {true, false}) {
    SCOPED_TRACE(skeleton_first);
    RoomChapterRig rig{testing_support::AbandonedHallSetup()};
    Enter(rig);
    rig.Did({"see_skeletonrats", "use_pieceoffabric", "use_allseeingsolution2", "see_magicalsight",
             "clk_ivy"});
    // In the first pass the mirror has already shown the ivy before the knife is used; in the
    // second it opens for the first time afterwards. Both must end without the ivy.
    if (skeleton_first) {
      rig.OpenZone("skeleton");
      EXPECT_EQ(rig.Alpha("spr_skeleton_reflection2"), 1.0);
      rig.CloseZone();
    }
    rig.Did({"use_tableknife"});
    rig.OpenZone("fresco");
    rig.CloseZone();
    rig.OpenZone("skeleton");
    EXPECT_EQ(rig.Alpha("spr_skeleton_reflection2"), 0.0);
    EXPECT_FALSE(rig.Exists("spr_skeleton_reflection1"));
  }
}

TEST_F(AbandonedHallTest, SavedRitualProgressRaisesTheSkeletonAndMarthaLeadsIntoTheScene) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  Enter(rig);
  rig.Did({"use_tilelivingdeath", "use_chalk", "use_livecoal"});
  // All three uses are saved but the rise is not, so the return itself has to play it. The second
  // Quit below does the same for Martha's talk, which is then still pending.
  rig.Quit();
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("see_riseskeleton"));
  rig.Quit();
  rig.Wait(1.0);
  rig.Talk(1);
  EXPECT_TRUE(rig.IsDone("dlg_martha"));
  EXPECT_EQ(rig.CurrentRoom(), "ho_hospiritsvictim");
  rig.GotoRoom("rm_abandonedhall");
  rig.Wait(2.0);
  // After the riddle scene has been entered once, the hall shows the way back into it.
  EXPECT_EQ(rig.Alpha("gho_abandonedhall_hospiritsvictim"), 1.0);
}

TEST_F(AbandonedHallTest, UnderTheExpeditionNothingPlaysOnEntry) {
  RoomChapterRig rig{testing_support::AbandonedHallSetup()};
  // A new profile rules out that the silence comes from an entrance already seen; only the launch
  // mode differs from a first entry.
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(kEntrance);
  EXPECT_EQ(rig.Sounds("aud_see_enter"), 0);
}

}  // namespace
