// The private room played by injected input on the injected clock: the
// runes in every order and the cover, the guard rune taken along by the
// marauder's note, the box and the diary, the wardrobe's food into the
// what-happened scene and the return, the scroll taken as its zone closes,
// piece 19, and the earring's cut-scene to the stash of ancestors.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_privateroom/privateroom_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::PrivateRoomSetup;
using testing_support::RoomChapterRig;

// Passes on the result of rig.Drop, but the tests here ignore it and check the recorded steps
// instead. The default settle of 3.0 lets an item's animation run out; a test that must look into
// the middle of one passes its own value.
bool DropOn(RoomChapterRig& rig, const std::string& item, const std::string& target,
            double settle = 3.0) {
  return rig.Drop(item, target, settle);
}

class PrivateRoomTest : public testing_support::RoomTestBase {
 protected:
  // Records on rig_ only, so a test that builds its own rig gets nothing from it. Call it before
  // the step whose tasks are to be counted, and again after a Quit.
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  // Counts exact matches in everything recorded so far. The list belongs to the fixture and
  // outlives a Quit of the rig, so a test must clear it before it asks what a reload told.
  int Tasked(const std::string& task) const {
    return static_cast<int>(std::count(tasks_.begin(), tasks_.end(), task));
  }

  RoomChapterRig rig_{PrivateRoomSetup()};
};

// Bare rune names, from which the test builds the three names it needs: "guardrune" gives the item
// inv_guardrune, the step use_guardrune and the place obj_undercarpet_use_guardrune.
struct RuneOrder {
  const char* first;
  const char* second;
  const char* third;
};

class PrivateRoomRuneTest : public testing::TestWithParam<RuneOrder> {};

// The first two runes are left to settle in full and must not open anything. The third is looked
// at twice, early and late, so that a cover opening at the drop itself would fail. A reload then
// checks that the opened state is restored without being played.
TEST_P(PrivateRoomRuneTest, OnlyTheThirdRuneOpensTheCoverAfterItsOwnAnimation) {
  const RuneOrder order = GetParam();
  RoomChapterRig rig{PrivateRoomSetup()};
  rig.BeginSaved({});
  // The scroll comes along with the tranquility rune as its shelf closes.
  rig.Give({"inv_protectionrune", "inv_tranquilityrune", "inv_scroll4", "inv_guardrune"});
  rig.OpenZone("undercarpet");
  const auto place = [](const char* rune) { return std::string("obj_undercarpet_use_") + rune; };
  for (const char* rune : {order.first, order.second}) {
    DropOn(rig, std::string("inv_") + rune, place(rune));
    EXPECT_TRUE(rig.IsDone(std::string("use_") + rune)) << rune;
    EXPECT_EQ(rig.Plays("aud_stash_open"), 0) << rune;
    EXPECT_FALSE(rig.Takes("spr_undercarpet_lift"));
  }
  // With a settle of 0.0 the waits below set the moments of the checks: the first about 0.3 s
  // after the drop, the second about 4.3 s after it.
  DropOn(rig, std::string("inv_") + order.third, place(order.third), 0.0);
  rig.Wait(0.3);
  EXPECT_EQ(rig.Plays("aud_stash_open"), 0) << "the rune's own animation first";
  EXPECT_FALSE(rig.Takes("spr_undercarpet_lift"));
  rig.Wait(4.0);
  EXPECT_EQ(rig.Plays("aud_stash_open"), 1);
  EXPECT_TRUE(rig.IsDone(std::string("use_") + order.third));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.Reachable("spr_undercarpet_lift"));
  EXPECT_EQ(rig.Alpha("spr_privateroom_undercarpet_hole_cover_open"), 1.0);

  // Plays counts from the latest start: the stash sound was counted once above and must be 0 after
  // this restart.
  rig.Quit();
  EXPECT_FALSE(rig.Exists("spr_privateroom_undercarpet_hole_cover"));
  EXPECT_FALSE(rig.Exists("spr_privateroom_undercarpet_guardrune"));
  rig.OpenZone("undercarpet");
  // The opened cover is expected at its fixed frame as soon as the zone opens. Together with the
  // silent stash sound below, this shows that the reload sets the state and does not run the
  // animation again.
  EXPECT_EQ(rig.Num("anm_undercarpet_open", Num::frame), 999.0);
  EXPECT_FALSE(rig.Exists("anm_undercarpet_use_guardrune"));
  EXPECT_FALSE(rig.Exists("spr_undercarpet_guard_add"));
  EXPECT_EQ(rig.Plays("aud_stash_open"), 0);
}

// Three runes give 3 x 2 x 1 = 6 orders. Each rune stands third in two of them, so each one's own
// animation is tried as the one the cover has to wait for.
INSTANTIATE_TEST_SUITE_P(
    SixOrders, PrivateRoomRuneTest,
    testing::Values(RuneOrder{"protectionrune", "tranquilityrune", "guardrune"},
                    RuneOrder{"protectionrune", "guardrune", "tranquilityrune"},
                    RuneOrder{"tranquilityrune", "protectionrune", "guardrune"},
                    RuneOrder{"tranquilityrune", "guardrune", "protectionrune"},
                    RuneOrder{"guardrune", "protectionrune", "tranquilityrune"},
                    RuneOrder{"guardrune", "tranquilityrune", "protectionrune"}));

// The steps build on each other, so those that open the way to the next are asserted and stop the
// test when they fail.
TEST_F(PrivateRoomTest, TheNoteTakesTheGuardRuneAlongThenTheSymbolTheHandleAndTheBox) {
  rig_.Begin();
  rig_.Give({"inv_maraudersnote", "inv_dresserhandle"});
  rig_.OpenZone("chestofdrawers");
  DropOn(rig_, "inv_maraudersnote", "obj_chestofdrawers_use_maraudersnote");
  // No click takes the rune: dropping the note on the chest must record its pickup as well.
  EXPECT_TRUE(rig_.IsDone("get_guardrune"));
  EXPECT_TRUE(rig_.Has("inv_guardrune"));
  EXPECT_LT(FirstSound(rig_, "aud_get_inv_sfx"), FirstSound(rig_, "aud_use_maraudersnote"))
      << "the rune flies first";
  ASSERT_TRUE(rig_.IsDone("use_maraudersnote"));
  EXPECT_TRUE(rig_.Takes("spr_chestofdrawers_note"));
  rig_.Click("obj_chestofdrawers_clk_symbol", 2.0);
  ASSERT_TRUE(rig_.IsDone("clk_symbol"));
  DropOn(rig_, "inv_dresserhandle", "obj_chestofdrawers_use_dresserhandle");
  ASSERT_TRUE(rig_.IsDone("use_dresserhandle"));
  // The one click place serves four numbered steps, clk_box_1 to clk_box_4. Stopping after two
  // leaves the box half-way, which is the state the reload below has to pick up.
  for (int n = 1; n <= 2; ++n) rig_.Click("obj_chestofdrawers_clk_box", 2.0);
  EXPECT_TRUE(rig_.IsDone("clk_box_2"));
  EXPECT_FALSE(rig_.IsDone("clk_box_3"));

  rig_.Quit();
  rig_.OpenZone("chestofdrawers");
  EXPECT_EQ(rig_.Plays("aud_clk_box_"), 0);
  rig_.Click("obj_chestofdrawers_clk_box", 2.0);
  EXPECT_EQ(rig_.Plays("aud_clk_box_3"), 1) << "the third step after a reload at the second";
  // The third step is not enough for the key. Only the fourth removes the click place and leaves
  // the key and the prints within reach.
  EXPECT_FALSE(rig_.Takes("spr_chestofdrawers_masterkey"));
  rig_.Click("obj_chestofdrawers_clk_box", 2.0);
  EXPECT_TRUE(rig_.IsDone("clk_box_4"));
  EXPECT_FALSE(rig_.Exists("obj_chestofdrawers_clk_box"));
  EXPECT_TRUE(rig_.Reachable("spr_chestofdrawers_masterkey"));
  EXPECT_TRUE(rig_.Reachable("spr_chestofdrawers_marauderprints"));
}

TEST_F(PrivateRoomTest, TheFoodPlaceWaitsForClawAndStandThenLeadsIntoTheScene) {
  rig_.Begin();
  Spy();
  rig_.Give({"inv_veilspell", "inv_magicfood"});
  rig_.OpenZone("otherworldlywarbrobe");
  DropOn(rig_, "inv_veilspell", "obj_otherworldlywarbrobe_use_veilspell");
  ASSERT_TRUE(rig_.IsDone("use_veilspell"));
  rig_.Click("spr_otherworldlywarbrobe_bloodhoundsclaw", 2.0);
  // The claw alone must not open the food's place; it takes input only after the stand is gone
  // too.
  EXPECT_FALSE(rig_.Takes("obj_otherworldlywarbrobe_use_magicfood"));
  rig_.Click("spr_otherworldlywarbrobe_skeletonstand", 2.0);
  EXPECT_TRUE(rig_.Has("inv_bloodhoundsclaw"));
  EXPECT_TRUE(rig_.Has("inv_skeletonstand"));
  EXPECT_TRUE(rig_.Takes("obj_otherworldlywarbrobe_use_magicfood"));
  EXPECT_FALSE(rig_.Reachable("gho_privateroom_hohappened")) << "under the monster";
  DropOn(rig_, "inv_magicfood", "obj_otherworldlywarbrobe_use_magicfood", 4.0);
  EXPECT_TRUE(rig_.IsDone("use_magicfood"));
  EXPECT_EQ(rig_.CurrentRoom(), "ho_hohappened");

  // The scene is not played here. Its win is recorded first, then its handler is called, and only
  // then is the room entered, so that the return already finds the scene won.
  rig_.Run([&] {
    rig_.hubs().cmn.SetEventDone("win_hohappened");
    rig_.hubs().cmn.CallEventHandler("win_hohappened", {});
    rig_.hubs().cmn.GotoRoom("rm_privateroom", {});
  });
  rig_.Wait(3.0);
  // Nothing is clicked after the return, despite the step's name: entering the room with the scene
  // won must record it.
  EXPECT_TRUE(rig_.IsDone("clk_afterhohappened"));
  EXPECT_EQ(Tasked("task4_8"), 1);
  EXPECT_EQ(rig_.Plays("aud_tension1_mus"), 1);
  EXPECT_FALSE(rig_.Exists("gho_privateroom_hohappened")) << "a won scene is not entered again";
  rig_.Quit();
  // Without this the task counted before the Quit would still be in the list, and the count of 0
  // below would fail.
  tasks_.clear();
  Spy();
  EXPECT_EQ(Tasked("task4_8"), 0);
  EXPECT_FALSE(rig_.Exists("gho_privateroom_hohappened"));
}

TEST_F(PrivateRoomTest, TheScrollComesAlongAsItsZoneClosesAndAtOpenAfterAStop) {
  // These two steps stand for the food scene and the return from it, so the test can start at the
  // scroll.
  rig_.Begin({"win_hohappened", "clk_afterhohappened"});
  rig_.Give({"inv_amuletfeather"});
  rig_.OpenZone("scrolls");
  DropOn(rig_, "inv_amuletfeather", "obj_scrolls_use_amuletfeather");
  ASSERT_TRUE(rig_.IsDone("use_amuletfeather"));
  rig_.Click("obj_scrolls_click", 2.0);
  ASSERT_TRUE(rig_.IsDone("clk_scroll"));
  rig_.Click("spr_scrolls_tranquilityrune", 2.0);
  ASSERT_TRUE(rig_.IsDone("get_tranquilityrune"));
  // Taking the rune must leave the scroll where it is; the closing of the zone is what collects
  // it.
  EXPECT_FALSE(rig_.IsDone("get_scroll4"));
  rig_.CloseZone();
  EXPECT_TRUE(rig_.IsDone("get_scroll4"));
  EXPECT_TRUE(rig_.Has("inv_scroll4"));
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  EXPECT_TRUE(rig_.Exists("gzz_privateroom_scrolls")) << "piece 19 still lies there";
  rig_.OpenZone("scrolls");
  rig_.Click("spr_scrolls_collect2", 3.0);
  EXPECT_TRUE(rig_.IsDone("get_collect2_obj_19"));
  EXPECT_FALSE(rig_.Exists("gzz_privateroom_scrolls"));
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  // The zone has closed twice by now, once by hand and once by itself after piece 19. The second
  // closing must not give another scroll.
  const std::vector<std::string> items = rig_.Items();
  EXPECT_EQ(std::count(items.begin(), items.end(), "inv_scroll4"), 1);
}

// The saved steps end between the rune and the closing of the zone. No zone is opened here, so the
// start itself has to give the scroll.
TEST_F(PrivateRoomTest, AStopAfterTheRuneTakesTheScrollAtTheNextOpen) {
  rig_.Begin({"use_amuletfeather", "clk_scroll", "get_tranquilityrune"});
  EXPECT_TRUE(rig_.IsDone("get_scroll4"));
  EXPECT_TRUE(rig_.Has("inv_scroll4"));
}

// The zone closes, the cut-scene follows 0.75 s later; watched or skipped,
// the room ends dark and the stash of ancestors is entered.
TEST_F(PrivateRoomTest, TheEarringsCutSceneLeadsToTheStashWatchedOrSkipped) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    RoomChapterRig rig{PrivateRoomSetup()};
    // The runes, the lift and two diary steps are already done, which leaves a single click before
    // the earring can be taken.
    rig.BeginSaved({"use_protectionrune", "use_tranquilityrune", "use_guardrune", "get_lift",
                    "clk_diary_1", "clk_diary_2"});
    rig.OpenZone("undercarpet");
    rig.Click("obj_undercarpet_clk_diary_3", 2.0);
    ASSERT_TRUE(rig.IsDone("clk_diary_3"));
    ASSERT_TRUE(rig.Reachable("spr_undercarpet_rheasearring"));
    // The settle of 0.5 s ends before the 0.75 s delay can have passed, so the cut-scene must
    // still be silent. The further 1.5 s below covers the closing and the delay.
    rig.Click("spr_undercarpet_rheasearring", 0.5);
    EXPECT_TRUE(rig.Has("inv_rheasearring"));
    EXPECT_EQ(rig.Plays("aud_4transition"), 0);
    rig.Wait(1.5);
    EXPECT_FALSE(rig.OpenZoneName().has_value());
    EXPECT_EQ(rig.Plays("aud_4transition"), 1);
    if (skip) {
      ASSERT_TRUE(rig.Click("obj_int_dialog_video_skip", 1.0));
      EXPECT_EQ(rig.Stops("aud_4transition"), 1);
    }
    // A skipped run has already spent 1.0 s on the skip click and needs only 2.0 s more; a watched
    // one gets 7.0 s to play to its end.
    rig.Wait(skip ? 2.0 : 7.0);
    EXPECT_TRUE(rig.IsDone("see_transition"));
    EXPECT_EQ(rig.CurrentRoom(), "rm_stashofancestors");
    EXPECT_EQ(rig.Num("rm_privateroom", Num::color_r), 0.0);
  }
}

// The earring is recorded as taken but see_transition is not, so opening the game must start the
// cut-scene without any click.
TEST_F(PrivateRoomTest, AStopBeforeTheCutScenesEndPlaysItAtTheNextOpen) {
  rig_.Begin({"get_rheasearring"});
  rig_.Wait(1.0);
  EXPECT_EQ(rig_.Plays("aud_4transition"), 1);
}

}  // namespace
