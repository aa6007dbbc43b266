// The sky square on the game's assets: the first entry, the clock and its
// mechanism, Theresa's ring, bottle and dialogue, the empty amulet taking
// Agatha's strength, the whip into the fight and back, and the outro into
// the credits, skipped at once or watched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_skysquare/skysquare_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::SkySquareSetup;

constexpr const char* kRoom = "rm_skysquare";
constexpr const char* kWhip = "obj_skysquare_use_magicalwhip";
constexpr const char* kFightGate = "gmg_skysquare_mgfight3";

// gtest builds a new fixture for each test, so a test starts with a rig of its own and no
// progress, items or sound counts from another. Tests that ask Shown call Record(rig) first,
// directly or through Saved.
class SkySquareTest : public testing_support::RoomTestBase {
 protected:
  // Starts from a save with the named events done, then records. Leaving an event out of the list
  // is how a test stands just before it.
  void Saved(std::initializer_list<const char*> done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  RoomChapterRig rig{SkySquareSetup()};
};

TEST_F(SkySquareTest, TheFirstEntryShowsItsTextAndMusicOnce) {
  // Saved would not do here: its lists name opn_skysquare, and with that event done the first
  // entry does not run.
  rig.NewProfile();
  rig.Start();
  Record(rig);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("opn_skysquare"));
  EXPECT_TRUE(Shown("bbt_skysquare_open"));
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1);
  // The hint for this event leads to a click place in rm_tower, not to one in the square itself.
  const auto hint = rig.hubs().common_impl.FindHintRecord("opn_skysquare");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->room, "rm_tower");
  EXPECT_EQ(hint->clk_place, "grm_tower_skysquare");
  EXPECT_EQ(rig.LogCount("rm_skysquare:"), 0);
  EXPECT_EQ(rig.LogCount("not set"), 0);
  // Quit also starts the game again, with the sound counts back at zero. The 0 below therefore
  // says that an entry with opn_skysquare done leaves the music alone.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 0);
}

TEST_F(SkySquareTest, TheClockTakesRingAndHandsTurnsItsMechanismThenFreesThornsAndHandle) {
  Saved({"opn_skysquare", "get_innerring"});
  rig.Give({"inv_innerring", "inv_clockhands3"});
  rig.OpenZone("astronomicalclock");
  // Both items are in hand, so only the missing ring can keep the hands out: use_innerring has to
  // be done first.
  EXPECT_FALSE(rig.Takes("obj_astronomicalclock_use_clockhands3"));
  ASSERT_TRUE(rig.Drop("inv_innerring", "obj_astronomicalclock_use_innerring", 3.0));
  EXPECT_TRUE(rig.IsDone("use_innerring"));
  ASSERT_TRUE(rig.Reachable("obj_astronomicalclock_use_clockhands3"));
  // One second ends inside the mechanism's turn, when the hands are placed but the event is not
  // set and input is locked. The three seconds waited below carry it past the end.
  ASSERT_TRUE(rig.Drop("inv_clockhands3", "obj_astronomicalclock_use_clockhands3", 1.0));
  EXPECT_FALSE(rig.IsDone("use_clockhands3")) << "the mechanism turns first";
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("use_clockhands3"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.Reachable("spr_astronomicalclock_weaponthorns"));
  EXPECT_TRUE(rig.Reachable("spr_astronomicalclock_stashhandle3"));
  EXPECT_EQ(rig.scene().GetParam("anm_astronomicalclock_func", "anim_tag"), "func_static_clock");
  rig.Quit();
  // After the restart the mechanism does not turn again, so the still clock and the reachable
  // thorns have to be set up from the saved events.
  rig.OpenZone("astronomicalclock");
  EXPECT_EQ(rig.scene().GetParam("anm_astronomicalclock_func", "anim_tag"), "func_static_clock");
  EXPECT_TRUE(rig.Reachable("spr_astronomicalclock_weaponthorns"));
  EXPECT_EQ(rig.Num("spr_skysquare_astronomicalclock_stashhandle3", Num::pos_x), 878.0);
}

TEST_F(SkySquareTest, TheRingOnTheGateOpensTheZoneAndTheBottleStartsTheDialogue) {
  Saved({"opn_skysquare", "get_diamondring", "get_bottleofoblivion"});
  rig.Give({"inv_diamondring", "inv_bottleofoblivion"});
  // The ring is dropped twice on different targets: here on the zone's gate in the room, which
  // keeps it in hand, then on the place inside the zone, which sets use_diamondring.
  ASSERT_TRUE(rig.Drop("inv_diamondring", "gzz_skysquare_theresa", 3.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_theresa"));
  EXPECT_TRUE(rig.Has("inv_diamondring")) << "the gate only opens the zone";
  EXPECT_FALSE(rig.IsDone("use_diamondring"));
  ASSERT_TRUE(rig.Drop("inv_diamondring", "obj_theresa_use_diamondring", 3.0));
  EXPECT_TRUE(rig.IsDone("use_diamondring"));
  ASSERT_TRUE(rig.Drop("inv_bottleofoblivion", "obj_theresa_use_bottleofoblivion", 3.0));
  EXPECT_TRUE(rig.IsDone("use_bottleofoblivion"));
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "the zone closes for the dialogue";
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("dlg_theresa2"));
  EXPECT_TRUE(rig.Has("inv_emptyamuletofstrength"));
  EXPECT_TRUE(Shown("bbt_skysquare_dlg_theresa2"));
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
  EXPECT_EQ(rig.Plays("aud_give_us"), 1);
}

TEST_F(SkySquareTest, AReloadWithTheBottleUsedAndTheDialogueUnseenStartsItOnEntry) {
  // The save of a game closed between the bottle and the dialogue. The amulet comes with the
  // dialogue, so an entry that did not start it would leave the player without one.
  Saved({"opn_skysquare", "get_diamondring", "use_diamondring", "get_bottleofoblivion",
         "use_bottleofoblivion"});
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("dlg_theresa2"));
  EXPECT_TRUE(rig.Has("inv_emptyamuletofstrength"));
  // Asked elsewhere, the pending dialogue's hint leads to the square.
  const auto hint = rig.hubs().common_impl.FindHintRecord("dlg_theresa2");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->room, kRoom);
  EXPECT_EQ(hint->clk_place, "gzz_skysquare_theresa");
  // The hint may carry no zone or an empty one; both mean that the gate in the room is the whole
  // answer.
  EXPECT_FALSE(hint->zz.has_value() && !hint->zz->empty());
}

TEST_F(SkySquareTest, TheEmptyAmuletTakesAgathasStrengthAtOnceAndTheSpiritAppears) {
  Saved({"opn_skysquare", "dlg_theresa2", "get_emptyamuletofstrength"});
  rig.Give({"inv_emptyamuletofstrength"});
  rig.OpenZone("treeoflife3");
  ASSERT_TRUE(rig.Drop("inv_emptyamuletofstrength", "obj_treeoflife3_use_emptyamuletofstrength", 3.0));
  EXPECT_TRUE(rig.IsDone("use_emptyamuletofstrength"));
  EXPECT_TRUE(rig.IsDone("get_agathasstrength3"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  // Time for the appearance to give way to the standing spirit: the two animations end with alphas
  // 0 and 1, so they are not seen together.
  rig.Wait(3.0);
  EXPECT_EQ(rig.Alpha("anm_skysquare_spirit_static"), 1.0);
  EXPECT_EQ(rig.Alpha("anm_skysquare_spirit_appearance"), 0.0);
  EXPECT_TRUE(rig.Reachable(kWhip));
  EXPECT_EQ(rig.world().record().task_current, "task3_7");
  EXPECT_TRUE(Shown("bbt_skysquare_spirit_appearance"));
  EXPECT_GE(rig.Plays("aud_monster_env"), 1);
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(SkySquareTest, TheWhipIsRefusedInAZoneAndBeforeItsStepsThenLeadsIntoTheFight) {
  Saved({"opn_skysquare", "get_agathasstrength3"});
  rig.Give({"inv_magicalwhip"});
  // Puts the item and its event at odds: the whip is in hand while get_magicalwhip is not done,
  // which shows that holding it is not enough.
  rig.Run([&] { rig.progress().events["get_magicalwhip"].done = 0; });
  // Drop returns true here although the whip is refused, so its result does not prove a use;
  // use_magicalwhip does.
  EXPECT_TRUE(rig.Drop("inv_magicalwhip", kWhip, 1.0));
  EXPECT_FALSE(rig.IsDone("use_magicalwhip")) << "before its prerequisites";
  rig.Run([&] { rig.hubs().cmn.SetEventDone("get_magicalwhip"); });
  // The prerequisites are met from here on, which leaves the open zone as the only reason for the
  // next refusal.
  rig.OpenZone("theresa");
  EXPECT_TRUE(rig.Drop("inv_magicalwhip", kWhip, 1.0));
  EXPECT_FALSE(rig.IsDone("use_magicalwhip")) << "with a zone open";
  rig.CloseZone();
  ASSERT_TRUE(rig.Drop("inv_magicalwhip", kWhip, 1.0));
  EXPECT_TRUE(rig.IsDone("use_magicalwhip"));
  EXPECT_FALSE(rig.Has("inv_magicalwhip"));
  EXPECT_EQ(rig.Plays("aud_use_magicalwhip"), 1);
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgfight3");
  // Taken after the whip's use, so an ambience started by the return to the square would raise the
  // count.
  const int monster = rig.Plays("aud_monster_env");
  // The fight is not played. Its win is set before GotoRoom so that the square is entered with it
  // already done and can clear the whip's place and the gate.
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("win_mgfight3");
    rig.hubs().cmn.GotoRoom(kRoom, {});
  });
  rig.Wait(2.0);
  EXPECT_EQ(rig.Plays("aud_alive_mus"), 1);
  EXPECT_TRUE(rig.IsDone("clk_aftermgfight3"));
  EXPECT_FALSE(rig.Exists(kWhip));
  EXPECT_FALSE(rig.Exists(kFightGate));
  EXPECT_EQ(rig.Plays("aud_monster_env"), monster) << "the monster is beaten";
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_alive_mus"), 0);
}

// The bool is the skip: true clicks the outro away, false watches it. Both runs share one body and
// must end in the same state.
class SkySquareOutroTest : public SkySquareTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkySquareOutroTest, TheAmuletPlaysTheOutroOnceThenTheCreditsComeAfterABlackRoom) {
  const bool skip = GetParam();
  Saved({"opn_skysquare", "get_hostesssamulet", "use_diamondring", "use_bottleofoblivion",
         "dlg_theresa2", "win_mgfight3", "clk_aftermgfight3"});
  // Subscribed before the amulet is used, so that a notice sent at any moment of the outro is
  // counted.
  int releases = 0;
  rig.platform().bus().Subscribe(
      std::string(platform::notices::kReleaseUnused),
      [&releases](const platform::Value&) { ++releases; }, platform::kPlatformOwner);
  rig.Give({"inv_hostesssamulet"});
  rig.OpenZone("theresa");
  ASSERT_TRUE(rig.Drop("inv_hostesssamulet", "obj_theresa_use_hostesssamulet", 3.0));
  EXPECT_TRUE(rig.IsDone("use_hostesssamulet"));
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0);
  EXPECT_EQ(rig.Plays("aud_outro_voc"), 1);
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("see_outro3"));
  // Sounds watched to their end get no stop. A skip cuts them off, which counts one stop for the
  // voice and two under level3/aud_outro.
  EXPECT_EQ(rig.Stops("aud_outro_voc"), skip ? 1 : 0);
  EXPECT_EQ(rig.Stops("level3/aud_outro"), skip ? 2 : 0);
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0) << "it stays black";
  EXPECT_EQ(releases, 1);
  int reports = 0;
  // Each journalled call is searched as text, so the name is found wherever it stands in the call,
  // and a call counts once even if it holds the name twice.
  for (const platform::Value& call : rig.platform().bridge().Journal())
    if (call.dump().find("main_game_finished") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << "the end of the main game reported once";
  // Long enough for a second outro to show itself, as a watched one is over within the same eight
  // seconds.
  rig.Wait(8.0);
  EXPECT_EQ(rig.Plays("aud_outro_voc"), 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(SkippedOrWatched, SkySquareOutroTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skipped" : "Watched"; });

TEST_F(SkySquareTest, AReloadWithTheAmuletUsedAndTheOutroUnseenPlaysItOnEntry) {
  // see_outro3 is left out while use_hostesssamulet is done. The voice is counted without a click
  // or a wait, so the entry alone starts the outro.
  Saved({"opn_skysquare", "get_hostesssamulet", "use_hostesssamulet", "win_mgfight3",
         "clk_aftermgfight3"});
  EXPECT_EQ(rig.Plays("aud_outro_voc"), 1);
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0);
}

}  // namespace
