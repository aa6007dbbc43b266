// The relief played by injected clicks over the real scene data: arrows to
// the opening, the two items in either order and the way back to the
// crypt, skip and reset through the HUD buttons, hover, leaving and
// reloading mid-game, and damaged saved states.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level2/mg_mgmovement/movement_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MovementRig;
using States = MovementRig::States;
using View = MovementView;

// Plays the relief from entry to exit: clicks go in through the rig, Wait lets game time pass, and
// results are read back from the pictures (Shown), the model (ModelStates) and the save (Saved).
// Eight segments each hold a state from 1 to 3; an R arrow takes a 1 to 2, an L arrow takes it
// round to 3, and the relief opens once all eight stand at 3. Moves, the opening and item pickups
// take time under an input lock, so checks on their outcome must follow a long enough wait.
constexpr States kStart = {1, 1, 1, 1, 1, 1, 1, 1};

class MovementPlayTest : public ::testing::Test {
 protected:
  // Not a SetUp: the test on damaged saves leaves this rig alone and builds its own, which need a
  // record planted before the game is entered.
  void Begin() {
    rig.Begin();
    rig.Enter(MovementRig::kGame);
  }
  // The end state common to a played opening, a skip and a solved game reloaded. It does not look
  // at the items, since one may already be taken; callers check those themselves.
  void ExpectOpenedWithItems() {
    EXPECT_TRUE(rig.IsDone(MovementRig::kWin));
    EXPECT_EQ(rig.Num(View::kOpen, Num::alp), 1.0);
    EXPECT_EQ(rig.Num(View::kOpen, Num::frame), 300.0);
    EXPECT_EQ(rig.Num(View::kElements, Num::alp), 0.0);
    EXPECT_FALSE(rig.Reachable(View::Arrow("1L")));
    EXPECT_FALSE(rig.SkipShown());
    EXPECT_FALSE(rig.PanelShown());
  }

  // GoogleTest builds a new fixture for each test, so sound and log counts start afresh with the
  // rig.
  MovementRig rig;
};

// 1L, 2R, 3L and 4R each turn a pair of segments, n and n + 4. From all 1s, one L gives 3 and two
// Rs give 1, 2, 3, so six presses solve it.
TEST_F(MovementPlayTest, ArrowsOpenTheReliefAndTheSecondItemLeadsBackToTheCrypt) {
  Begin();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  EXPECT_EQ(rig.Shown(), kStart);
  // Entering saves no states yet: the array stays empty until a move ends or a reset writes the
  // eight 1s.
  EXPECT_EQ(rig.Saved(), Value::array());
  ASSERT_TRUE(rig.Press("1L"));
  EXPECT_EQ(rig.Shown(), (States{3, 1, 1, 1, 3, 1, 1, 1}));
  EXPECT_EQ(rig.Saved(), (Value{3, 1, 1, 1, 3, 1, 1, 1}));
  EXPECT_EQ(rig.Sounds("audio/level2/aud_clk_change_segment"), 1);
  // Once the move is over its animation must be hidden again, or it would cover the still picture
  // of the new state.
  EXPECT_EQ(rig.Num("anm_mgmovement_1_1-3", Num::alp), 0.0);
  ASSERT_TRUE(rig.Press("2R", 2));
  ASSERT_TRUE(rig.Press("3L"));
  ASSERT_TRUE(rig.Press("4R"));
  // The last press is a bare click with its own wait, so that the time between the end of the move
  // and the end of the opening can be checked.
  ASSERT_TRUE(rig.Click(View::Arrow("4R")));
  rig.Wait(MovementRig::kMoveWait);
  // The opening plays; the solving move is not saved and the win is not set.
  EXPECT_EQ(rig.Saved(), (Value{3, 3, 3, 2, 3, 3, 3, 2}));
  EXPECT_FALSE(rig.IsDone(MovementRig::kWin));
  EXPECT_EQ(rig.Sounds("audio/level2/aud_stone_slide_2"), 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(MovementRig::kOpenWait);
  ExpectOpenedWithItems();
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_EQ(rig.Room(), MovementRig::kGame);

  // The first item taken leaves the player in the game; only the second one leads out, which is
  // why the wait after it is longer.
  ASSERT_TRUE(rig.Click(MovementRig::kCollar));
  rig.Wait(1.5);
  EXPECT_TRUE(rig.HasItem("inv_magiccollar"));
  EXPECT_EQ(rig.Room(), MovementRig::kGame);
  EXPECT_TRUE(rig.Reachable(MovementRig::kPattern));
  ASSERT_TRUE(rig.Click(MovementRig::kPattern));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_woodenpattern"));
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 2);
  EXPECT_EQ(rig.Room(), "rm_crypt2");
  EXPECT_EQ(rig.LogCount("mg_mgmovement: set: no object"), 0);
  EXPECT_EQ(rig.LogCount("no animation"), 0);
}

// The other order of the two items, to show that the exit depends on both being taken and not on
// which comes last.
TEST_F(MovementPlayTest, TheWoodenPatternFirstLeavesTheCollarToTake) {
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(MovementRig::kOpenWait);
  ASSERT_TRUE(rig.Click(MovementRig::kPattern));
  rig.Wait(1.5);
  EXPECT_TRUE(rig.HasItem("inv_woodenpattern"));
  EXPECT_FALSE(rig.HasItem("inv_magiccollar"));
  EXPECT_EQ(rig.Room(), MovementRig::kGame);
  ASSERT_TRUE(rig.Click(MovementRig::kCollar));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_magiccollar"));
  EXPECT_EQ(rig.Room(), "rm_crypt2");
}

TEST_F(MovementPlayTest, AClickDuringAMoveCountsForNothing) {
  Begin();
  ASSERT_TRUE(rig.Click(View::Arrow("1L")));
  rig.Wait(0.1);
  EXPECT_FALSE(rig.Reachable(View::Arrow("2L")));
  // The arrow is out of reach under the lock, so the click is sent to its screen position
  // directly. Had it counted, segments other than 1 and 5 could have changed and the sound would
  // have played twice.
  const platform::Vec2 at = rig.Centre(View::Arrow("2L"));
  rig.platform().Click(at.x, at.y);
  rig.Wait(MovementRig::kMoveWait);
  EXPECT_EQ(rig.ModelStates(), (States{3, 1, 1, 1, 3, 1, 1, 1}));
  EXPECT_EQ(rig.Shown(), (States{3, 1, 1, 1, 3, 1, 1, 1}));
  EXPECT_EQ(rig.Sounds("aud_clk_change_segment"), 1);
  EXPECT_TRUE(rig.InputFree());
}

// 3R and 2L turn one segment each, not a pair: segment 3 goes from 1 to 2 and segment 2 from 1 to
// 3. That gives 1, 3, 2, 1, 1, 1, 1, 1, which the skip must not replace with the solution.
TEST_F(MovementPlayTest, SkipOpensTheReliefFromAnyStateAndKeepsTheStates) {
  Begin();
  ASSERT_TRUE(rig.Press("3R"));
  ASSERT_TRUE(rig.Press("2L"));
  const States before = rig.ModelStates();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(MovementRig::kOpenWait);
  ExpectOpenedWithItems();
  EXPECT_EQ(rig.ModelStates(), before);
  EXPECT_EQ(rig.Saved(), (Value{1, 3, 2, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(rig.Entry(MovementRig::kWin).skip_clk);
  EXPECT_EQ(rig.Sounds("aud_stone_slide_2"), 1);
  // Skip and reset after the win count for nothing.
  rig.Run([&] { rig.world().FindAs<Mgmovement>(MovementRig::kGame)->Reset(MovementRig::kWin); });
  EXPECT_EQ(rig.ModelStates(), before);
}

TEST_F(MovementPlayTest, ResetShowsTheStartAndSavesItAndAReEntryKeepsIt) {
  Begin();
  ASSERT_TRUE(rig.Press("1R"));
  ASSERT_TRUE(rig.Press("4L"));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.ModelStates(), kStart);
  // Eight 1s, not the empty array of an untouched game: the reset writes the start layout out, so
  // a later reload finds valid states and logs no refusal.
  EXPECT_EQ(rig.Saved(), (Value{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_FALSE(rig.IsDone(MovementRig::kWin));
  rig.Leave(MovementRig::kExit);
  rig.Enter(MovementRig::kGame);
  EXPECT_EQ(rig.Shown(), kStart);
  rig.Leave(MovementRig::kExit);
  rig.Reload();
  rig.Enter(MovementRig::kGame);
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.LogCount("saved state of"), 0);
}

TEST_F(MovementPlayTest, LeavingAndReloadingMidGameKeepTheStates) {
  Begin();
  ASSERT_TRUE(rig.Press("1L"));
  ASSERT_TRUE(rig.Press("2R"));
  ASSERT_TRUE(rig.Press("4R"));
  // 1L sets segments 1 and 5 to 3, 2R sets 2 and 6 to 2, and 4R sets 4 and 8 to 2; segments 3 and
  // 7 are untouched.
  const States three = {3, 2, 1, 2, 3, 2, 1, 2};
  EXPECT_EQ(rig.Shown(), three);
  rig.Leave(MovementRig::kExit);
  EXPECT_EQ(rig.Room(), "rm_crypt2");
  rig.Enter(MovementRig::kGame);
  EXPECT_EQ(rig.Shown(), three);
  rig.Leave(MovementRig::kExit);
  // The re-entry before this checks the same session; the reload checks that the states also come
  // back from the save.
  rig.Reload();
  rig.Enter(MovementRig::kGame);
  EXPECT_EQ(rig.ModelStates(), three);
  EXPECT_EQ(rig.Shown(), three);
  EXPECT_TRUE(rig.SkipShown());
  // The rest of the solution from there.
  ASSERT_TRUE(rig.Press("2R"));
  ASSERT_TRUE(rig.Press("3L"));
  ASSERT_TRUE(rig.Press("4R"));
  rig.Wait(MovementRig::kOpenWait);
  ExpectOpenedWithItems();
}

// After a reload the open relief must be shown without playing the opening, so the checks follow
// the entry with no wait for it. The collar stays gone, and the pattern alone now completes the
// pair and leads out.
TEST_F(MovementPlayTest, ASolvedReliefAfterAReloadShowsItOpenWithWhatIsLeft) {
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(MovementRig::kOpenWait);
  ASSERT_TRUE(rig.Click(MovementRig::kCollar));
  rig.Wait(1.5);
  rig.Leave(MovementRig::kExit);
  rig.Reload();
  rig.Enter(MovementRig::kGame);
  ExpectOpenedWithItems();
  EXPECT_FALSE(rig.Reachable(MovementRig::kCollar));
  EXPECT_TRUE(rig.Reachable(MovementRig::kPattern));
  ASSERT_TRUE(rig.Click(MovementRig::kPattern));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), "rm_crypt2");
}

TEST_F(MovementPlayTest, EachArrowShowsOnEntryAndHidesOnLeaveWithTheCursors) {
  Begin();
  for (const MovementArrow& arrow : MovementModel::Arrows()) {
    SCOPED_TRACE(std::string(arrow.id));
    const std::string name = View::Arrow(arrow.id);
    rig.platform().MouseMove(rig.Centre(name).x, rig.Centre(name).y);
    rig.Wait(0.05);
    EXPECT_EQ(rig.Num(name, Num::alp), 1.0);
    EXPECT_EQ(rig.Cursor(), rig.CursorId("CURSOR_HAND"));
    // A point clear of the arrows, so the pointer leaves the arrow before the next one is tried.
    rig.platform().MouseMove(512, 700);
    rig.Wait(0.05);
    EXPECT_EQ(rig.Num(name, Num::alp), 0.0);
    EXPECT_EQ(rig.Cursor(), rig.CursorId("CURSOR_DEFAULT"));
  }
  // Hovering alone must leave the states as they were.
  EXPECT_EQ(rig.ModelStates(), kStart);
}

TEST_F(MovementPlayTest, DamagedSavedStatesStartAfreshAndAreSaved) {
  // In turn: too few states, a state above 3, a string among the numbers, a string in place of the
  // array, and an object in place of it.
  const Value bad[] = {
      Value{{"cur_value", {1, 2, 3}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, 7}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, "2"}}},
      Value{{"cur_value", "33333333"}},
      Value{{"cur_value", Value::object()}},
  };
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    // One rig per record, so that the refusal is counted from zero and no save carries over to the
    // next case.
    MovementRig fresh;
    fresh.Begin();
    fresh.Entry(MovementRig::kWin).start = 1;
    fresh.Entry(MovementRig::kWin).extra = extra;
    // The record has to go through the save and a restart, because it is the entry after a launch
    // that reads and checks it.
    fresh.Run([&] { fresh.hubs().common.SaveAll(); });
    fresh.Restart();
    fresh.Launch();
    fresh.Enter(MovementRig::kGame);
    EXPECT_EQ(fresh.LogCount("saved state of 'win_mgmovement' refused"), 1);
    EXPECT_EQ(fresh.Shown(), kStart);
    EXPECT_EQ(fresh.Saved(), (Value{1, 1, 1, 1, 1, 1, 1, 1}));
    // The game must be playable after the refusal: 3R takes segment 3 from 1 to 2.
    ASSERT_TRUE(fresh.Press("3R"));
    EXPECT_EQ(fresh.Shown(), (States{1, 1, 2, 1, 1, 1, 1, 1}));
  }
}

// The lock keeps the HUD's buttons out of reach during a move; a skip or
// reset that comes all the same drops the move.
TEST_F(MovementPlayTest, SkipOrResetDuringAMoveDropTheMove) {
  Begin();
  Mgmovement* game = rig.world().FindAs<Mgmovement>(MovementRig::kGame);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(rig.Press("2L"));
  ASSERT_TRUE(rig.Click(View::Arrow("1R")));
  rig.Wait(0.1);
  EXPECT_FALSE(rig.PanelShown());
  EXPECT_FALSE(rig.SkipShown());
  // Called on the game itself, since the reset button is hidden during the move. The lock must be
  // free at once, without waiting for the dropped move to end.
  rig.Run([&] { game->Reset(MovementRig::kWin); });
  EXPECT_TRUE(rig.InputFree());
  // Waits past the time the dropped 1R would have ended; a callback left over from it would change
  // the states or the save here.
  rig.Wait(MovementRig::kMoveWait);
  EXPECT_EQ(rig.ModelStates(), kStart);
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.Saved(), (Value{1, 1, 1, 1, 1, 1, 1, 1}));

  ASSERT_TRUE(rig.Press("3R"));
  ASSERT_TRUE(rig.Click(View::Arrow("4R")));
  rig.Wait(0.1);
  // Taken after the click on 4R, so the comparison below shows that the skip itself changes
  // nothing in the model. The save holds the finished 3R only.
  const States before = rig.ModelStates();
  rig.Run([&] { game->Skip(MovementRig::kWin); });
  rig.Wait(MovementRig::kOpenWait);
  ExpectOpenedWithItems();
  EXPECT_EQ(rig.ModelStates(), before);
  EXPECT_EQ(rig.Saved(), (Value{1, 1, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(rig.Sounds("aud_stone_slide_2"), 1);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_TRUE(rig.InputFree());
}

// The solving move's end and a skip in the same tick: one win.
TEST_F(MovementPlayTest, ASkipAsTheSolvingMoveEndsWinsOnce) {
  Begin();
  Mgmovement* game = rig.world().FindAs<Mgmovement>(MovementRig::kGame);
  ASSERT_TRUE(rig.SolveUntilTheLastMove());
  // Stops two ticks short of half a second after the last click, so the skip meets the end of the
  // solving move.
  rig.Wait(0.5 - 2 * MovementRig::kTick);
  rig.Run([&] { game->Skip(MovementRig::kWin); });
  // The extra second leaves room for a second opening or win to be heard and counted.
  rig.Wait(MovementRig::kOpenWait + 1.0);
  ExpectOpenedWithItems();
  EXPECT_EQ(rig.Sounds("aud_stone_slide_2"), 1);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
}

}  // namespace
}  // namespace game::level2
