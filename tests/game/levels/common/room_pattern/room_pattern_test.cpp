// The shared room runner on the workshop fixture room: handler order, the
// use step's live names, drops taken and refused, reactions, zone
// completion, performance mode and the video cut-scene's one end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// Drives the workshop and its bench zone by clicks and drops, then reads what the room runner did
// from progress, the inventory, the scene, the sounds and the journal. The waits are part of the
// checks: a short one looks at a step under way, a long one at its end. Most tests share the begun
// rig_; the table tests build a rig per row, so that no row inherits the progress of another. The
// expedition test at the end stands outside the fixture because it launches the game in another
// way.
class RoomPatternTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }

  // Leaves both items in the bar and the bench zone open, which is what a drop on
  // obj_bench_use_hammer needs. The nail is taken first because it lies in the room, outside the
  // zone. A test that wants the zone shut closes it afterwards.
  void TakeHammerAndNail() {
    rig_.Click("spr_workshop_nail");
    rig_.OpenZone("gzz_workshop_bench");
    rig_.Click("spr_bench_hammer", 1.5);
  }

  RoomRig rig_;
};

TEST_F(RoomPatternTest, APickUpRunsItsInventoryThenZoneThenRoomHandler) {
  rig_.OpenZone("gzz_workshop_bench");
  // Cleared after the zone has opened, so the deletes read below belong to the pick-up and their
  // positions in the list give the order of the handlers.
  rig_.journal().Clear();
  rig_.Click("spr_bench_hammer", 1.5);
  const std::vector<std::string> deletes = rig_.journal().With({"delete spr_"});
  // Then the pick-up itself goes with its flight to the bar.
  ASSERT_GE(deletes.size(), 2u) << ::testing::PrintToString(rig_.journal().Texts());
  // The item is in the bar before the zone's leftovers go, and those before the room view.
  EXPECT_EQ(deletes[0], "delete spr_bench_hammer_sh [inv_hammer ]");
  EXPECT_EQ(deletes[1], "delete spr_workshop_bench_hammer [inv_hammer ]");
  EXPECT_TRUE(rig_.IsDone("get_hammer"));
  EXPECT_EQ(rig_.Sounds("aud_get_inv_sfx"), 1);
}

TEST_F(RoomPatternTest, AUseFiresItsItemZoneAndRoomStepsOneAtATime) {
  TakeHammerAndNail();
  // Checked before any long wait: Drop reports that the use was accepted, while the event and the
  // changed views are still to come.
  ASSERT_TRUE(rig_.Drop("inv_hammer", "obj_bench_use_hammer"));
  // The item left at the start; the views wait for the animation's end.
  EXPECT_FALSE(rig_.Has("inv_hammer"));
  EXPECT_FALSE(rig_.IsDone("use_hammer"));
  EXPECT_EQ(rig_.Alpha("spr_workshop_bench_open"), 0.0);
  EXPECT_TRUE(rig_.Exists("obj_bench_use_hammer"));
  EXPECT_EQ(rig_.Alpha("anm_bench_hammer_hh"), 0.0);
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.IsDone("use_hammer"));
  EXPECT_EQ(rig_.Alpha("spr_workshop_bench_open"), 1.0);
  EXPECT_FALSE(rig_.Exists("obj_bench_use_hammer"));
  // The use also makes the box clickable; the zone completion test relies on this when it clicks
  // the box after the same drop.
  EXPECT_EQ(rig_.scene().GetNum("spr_bench_box", platform::Num::input), 1.0);
  EXPECT_EQ(rig_.Sounds("aud_use_hammer_workshop"), 1);
}

TEST_F(RoomPatternTest, ADropBeforeItsPrerequisitesIsRefusedAndTheItemFliesBack) {
  rig_.OpenZone("gzz_workshop_bench");
  rig_.Click("spr_bench_hammer", 1.5);  // the nail is still missing
  // The 2 s give the item time to fly back before the bar is checked. The nail is a condition of
  // the use, so the event stays undone and the place stays for a later try.
  rig_.Drop("inv_hammer", "obj_bench_use_hammer", 2.0);
  EXPECT_TRUE(rig_.Has("inv_hammer"));
  EXPECT_FALSE(rig_.IsDone("use_hammer"));
  EXPECT_TRUE(rig_.Exists("obj_bench_use_hammer"));
  EXPECT_EQ(rig_.Sounds("aud_use_hammer_workshop"), 0);
}

TEST_F(RoomPatternTest, ADropOnTheZoneGateOpensTheZoneAndSpendsNothing) {
  TakeHammerAndNail();
  rig_.CloseZone();
  // The drop must start from a closed zone, or finding zz_bench open afterwards would prove
  // nothing.
  ASSERT_FALSE(rig_.OpenZoneName());
  rig_.Drop("inv_hammer", "gzz_workshop_bench", 2.0);
  EXPECT_EQ(rig_.OpenZoneName(), "zz_bench");
  EXPECT_TRUE(rig_.Has("inv_hammer"));
  EXPECT_FALSE(rig_.IsDone("use_hammer"));
  // The same hammer now goes to its real place and is accepted, which shows that the drop on the
  // gate neither spent it nor blocked the use.
  rig_.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  EXPECT_TRUE(rig_.IsDone("use_hammer"));
}

TEST_F(RoomPatternTest, DropsAreRefusedWhileANoteIsOpenOrTheZoneMoves) {
  TakeHammerAndNail();
  rig_.Click("spr_bench_note", 1.5);
  rig_.Drop("inv_hammer", "obj_bench_use_hammer", 2.0);
  EXPECT_FALSE(rig_.IsDone("use_hammer")) << "a note is open";
  EXPECT_TRUE(rig_.Has("inv_hammer"));
  // Closes the note, so that the moving zone is the reason left for the refusal below.
  rig_.Click("spr_bench_note_big", 1.5);
  // Released on the place while the zone has begun to close.
  bool taken = true;
  // The close and the question share one Run with no wait between them. With time in between, the
  // zone could finish closing, and the test would no longer cover a zone in motion. taken starts
  // as true, so the false must come from the predicate.
  rig_.Run([&] {
    rig_.hubs().common.CloseSubRoom();
    taken = *rig_.workshop().CallPredicate("use_hammer");
  });
  EXPECT_FALSE(taken) << "the zone is closing";
  rig_.Wait(2.0);
  EXPECT_FALSE(rig_.IsDone("use_hammer"));
}

TEST_F(RoomPatternTest, AReactionShowsItsTextExceptInHardcoreMode) {
  struct Case {
    int gamemode;
    std::vector<std::string> texts;
  };
  // The sound is expected once in both modes: mode 2 takes away the text, while the reaction
  // itself still plays.
  for (const Case& c : {Case{0, {"bbt_bench_use_hammer"}}, Case{2, {}}}) {
    SCOPED_TRACE(c.gamemode);
    RoomRig rig;
    rig.Begin();
    std::vector<std::string> texts;
    rig.Run([&] { rig.world().record().gamemode = c.gamemode; });
    rig.hubs().interface.BBTShow =
        [&](const std::string& id, const std::optional<platform::Value>&) { texts.push_back(id); };
    rig.OpenZone("gzz_workshop_bench");
    rig.Click("obj_bench_use_hammer", 2.0);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(rig.Sounds("aud_glow"), 1);
  }
}

TEST_F(RoomPatternTest, AZoneClosesOnlyOnceItsPieceIsTaken) {
  TakeHammerAndNail();
  rig_.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  // Taking the box completes its event but leaves spr_bench_collect2 lying in the zone, so the
  // zone and its gate must both stay.
  rig_.Click("spr_bench_box", 2.0);
  ASSERT_TRUE(rig_.IsDone("get_box"));
  EXPECT_EQ(rig_.OpenZoneName(), "zz_bench") << "the piece still lies there";
  EXPECT_TRUE(rig_.Exists("gzz_workshop_bench"));
  // Nothing here closes the zone by hand: taking the last piece has to close it and remove the
  // gate within the 4 s.
  rig_.Click("spr_bench_collect2", 4.0);
  EXPECT_TRUE(rig_.IsDone("get_collect2_obj_2"));
  EXPECT_FALSE(rig_.OpenZoneName());
  EXPECT_FALSE(rig_.Exists("gzz_workshop_bench"));
}

TEST_F(RoomPatternTest, PerformanceModeReachesTheCurrentRoomAtOnceAndOthersAtTheirEntry) {
  const auto active = [&] {
    return rig_.scene().GetNum("obj_workshop_anim", platform::Num::active);
  };
  rig_.Run([&] {
    // The setting is stored first and spread second, since the update call is given no value of
    // its own.
    rig_.platform().settings().SetPerformanceMode(1);
    rig_.hubs().common_impl.UpdatePerformanceMode();
  });
  EXPECT_EQ(active(), 0.0);
  // Leaves the workshop before the mode goes back to 0. Its animation object then keeps 0 through
  // the update and turns to 1 when the room is entered again.
  rig_.GotoRoom("rm_hall");
  rig_.Wait(2.0);
  rig_.Run([&] {
    rig_.platform().settings().SetPerformanceMode(0);
    rig_.hubs().common_impl.UpdatePerformanceMode();
  });
  EXPECT_EQ(active(), 0.0) << "the workshop is not on screen";
  rig_.GotoRoom("rm_workshop");
  rig_.Wait(2.0);
  EXPECT_EQ(active(), 1.0);
}

TEST_F(RoomPatternTest, ACutSceneSkippedAtOnceEndsLikeOneWatched) {
  struct Case {
    bool skip;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.skip);
    RoomRig rig;
    rig.Begin();
    rig.Click("obj_workshop_clk_lamp", 2.0);
    ASSERT_TRUE(rig.IsDone("clk_lamp"));
    if (c.skip) rig.Click("obj_int_dialog_video_skip", 0.2);
    // The skipped run gets 0.7 s from the skip click, the watched one 3 s, and both must reach the
    // same end state with a single end in the journal.
    rig.Wait(c.skip ? 0.5 : 3.0);
    EXPECT_TRUE(rig.IsDone("see_film"));
    EXPECT_EQ(rig.Alpha("spr_workshop_screen"), 1.0);
    EXPECT_FALSE(rig.Exists("obj_workshop_clk_lamp"));
    EXPECT_EQ(rig.journal().With({"see_film end"}).size(), 1u);
    // A skip followed by the video's time still ends once.
    rig.Wait(3.0);
    EXPECT_EQ(rig.journal().With({"see_film end"}).size(), 1u);
  }
}

TEST_F(RoomPatternTest, AnAnimationMissingFromTheSceneEndsItsStepAtOnceWithATrace) {
  TakeHammerAndNail();
  rig_.Run([&] { rig_.scene().Delete("anm_bench_use_hammer"); });
  // Waits 0.5 s where the ordinary use is given 3 s. Without its animation the step must still
  // finish, or the use would hang with the hammer already gone.
  rig_.Drop("inv_hammer", "obj_bench_use_hammer", 0.5);
  EXPECT_TRUE(rig_.IsDone("use_hammer"));
  EXPECT_EQ(rig_.LogCount("no animation 'anm_bench_use_hammer'"), 1);
  EXPECT_FALSE(rig_.Has("inv_hammer"));
}

TEST_F(RoomPatternTest, ADropThatNothingTakesChangesNothing) {
  rig_.Click("spr_workshop_nail");
  // The gate opens for the hammer, which has a use inside the zone, but not for the nail: the zone
  // stays shut and the nail stays in the bar.
  rig_.Drop("inv_nail", "gzz_workshop_bench", 2.0);
  EXPECT_TRUE(rig_.Has("inv_nail"));
  EXPECT_FALSE(rig_.IsDone("use_nail"));
  EXPECT_FALSE(rig_.OpenZoneName());
}

}  // namespace

namespace {

TEST(RoomExpeditionTest, UnderTheExpeditionTheRoomHandsItselfToItsReplayAndStartsNothing) {
  struct Case {
    const char* param;
    int replays;
    int traces;
  };
  // The first launch finds a replay and hands over to it once. The second finds no expedition
  // module, so it hands over to nothing and logs that once.
  for (const Case& c : {Case{"exp", 1, 0}, Case{"exp_alone", 0, 1}}) {
    SCOPED_TRACE(c.param);
    testing_support::RoomRig rig;
    rig.NewProfile();
    rig.Launch(std::string(c.param));
    rig.Wait(1.0);
    EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(),
              static_cast<std::size_t>(c.replays));
    EXPECT_EQ(rig.LogCount("no expedition module"), c.traces);
    const auto& events = rig.world().record().progress["exp"].events;
    auto it = events.find("opn_workshop");
    // An event that is absent and one present with done at 0 both count as not set.
    EXPECT_TRUE(it == events.end() || it->second.done == 0) << "Open sets nothing";
  }
}

}  // namespace
