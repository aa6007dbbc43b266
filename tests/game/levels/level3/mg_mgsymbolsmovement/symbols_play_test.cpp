// The symbol ring played by injected clicks over the real scene data: three
// moves to the win and back to the hall, selecting and deselecting, clicks
// during a move, skip and reset through the HUD buttons, leaving and
// reloading mid-game, the solved look and damaged saved states.
#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgsymbolsmovement/symbols_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::SymbolsRig;
using Arrangement = SymbolsRig::Arrangement;
using View = SymbolsView;

constexpr Arrangement kStart = SymbolsModel::kStart;
constexpr Arrangement kGoal = SymbolsModel::kGoal;
constexpr const char* kHintButton = "obj_int_button_hint_button";

class SymbolsPlayTest : public ::testing::Test {
 protected:
  // Goes in by way of the hall, the room the tests expect to be back in after the game.
  void Begin() {
    rig.Begin();
    rig.Enter(SymbolsRig::kRoom);
    rig.Enter(SymbolsRig::kGame);
  }
  // Holds only once the fades or the move are over, because Shown matches the groups' positions
  // exactly with the places' centres. It looks at the pictures, not at the model, whose
  // arrangement a skip need not change.
  void ExpectSolvedLook() {
    EXPECT_EQ(rig.Shown(), kGoal);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(rig.Lit(k), 0.0) << k;
      EXPECT_FALSE(rig.Reachable(View::ClickSprite(k))) << k;
    }
  }

  SymbolsRig rig;
};

TEST_F(SymbolsPlayTest, ThreeMovesWinOnceAndLeadBackToTheHall) {
  Begin();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  EXPECT_FALSE(rig.Reachable(kHintButton));
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.Saved(), Value(kStart));
  EXPECT_EQ(rig.Sounds("audio/aud_mg_mus"), 0);
  ASSERT_TRUE(rig.Move(3, 6));
  // Symbol 2 crosses from place 3 to place 6, while 3, 5 and 6 each step back one place.
  EXPECT_EQ(rig.Shown(), (Arrangement{1, 4, 3, 5, 6, 2}));
  ASSERT_TRUE(rig.Move(5, 2));
  // The winning ring step moves all six symbols, and wins once.
  ASSERT_TRUE(rig.ClickPlace(2));
  // The two clicks are made by hand because rig.Move would wait the motion out, and the checks
  // below look at the moment between the click and the win.
  rig.Wait(0.05);
  ASSERT_TRUE(rig.ClickPlace(1));
  // The goal is saved at the click, but the win is marked only when the symbols have arrived;
  // until then input stays locked.
  EXPECT_EQ(rig.Saved(), Value(kGoal));
  EXPECT_FALSE(rig.IsDone(SymbolsRig::kWin));
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(SymbolsRig::kMoveWait);
  EXPECT_TRUE(rig.IsDone(SymbolsRig::kWin));
  ExpectSolvedLook();
  // One replace sound for each of the three moves, not one for each symbol moved.
  EXPECT_EQ(rig.ReplaceSounds(), 3);
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), SymbolsRig::kRoom);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.PanelShown());
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.LogCount("mg_mgsymbolsmovement: set: no object"), 0);
}

// A second click ends the selection in both cases: on the same symbol, and on one whose place is
// not joined to the first. The second symbol does not become selected instead.
TEST_F(SymbolsPlayTest, SelectingLightsTheSymbolAndAnotherClickTakesTheSelectionAway) {
  Begin();
  ASSERT_TRUE(rig.ClickPlace(1));
  rig.Wait(0.3);
  EXPECT_EQ(rig.Lit(1), 1.0);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_clk_element"), 1);
  EXPECT_EQ(rig.GameModel().Selected(), 1);
  // The same symbol again: no move and no sound.
  ASSERT_TRUE(rig.ClickPlace(1));
  rig.Wait(0.3);
  EXPECT_EQ(rig.Lit(1), 0.0);
  EXPECT_EQ(rig.GameModel().Selected(), 0);
  // Places 1 and 3 are not joined: nothing moves.
  ASSERT_TRUE(rig.ClickPlace(1));
  rig.Wait(0.3);
  ASSERT_TRUE(rig.ClickPlace(3));
  rig.Wait(SymbolsRig::kMoveWait);
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.Lit(1), 0.0);
  // Four clicks but two sounds: only the two that select are heard.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_clk_element"), 2);
  EXPECT_EQ(rig.ReplaceSounds(), 0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Saved(), Value(kStart));
}

TEST_F(SymbolsPlayTest, TheArrangementIsSavedAtTheClickAndClicksDuringAMoveCountForNothing) {
  Begin();
  ASSERT_TRUE(rig.ClickPlace(1));
  rig.Wait(0.05);
  ASSERT_TRUE(rig.ClickPlace(2));
  // Read straight after the click, before the motion has run, so leaving in mid-move cannot lose
  // the move.
  EXPECT_EQ(rig.Saved(), (Value{6, 1, 4, 2, 3, 5}));
  rig.Wait(0.1);
  EXPECT_FALSE(rig.InputFree());
  // Aimed at a symbol while the others are still moving; the selection of 0 further down shows
  // that the click was not kept for later.
  const platform::Vec2 at = rig.Centre(View::ClickSprite(3));
  rig.platform().Click(at.x, at.y);
  // Skip and Reset are called on the game itself, not through the HUD buttons, so that its own
  // checks during a move answer; each refusal logs one line.
  rig.Run([&] { rig.Game()->Skip(SymbolsRig::kWin); });
  rig.Run([&] { rig.Game()->Reset(SymbolsRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip during a move is ignored"), 1);
  EXPECT_EQ(rig.LogCount("reset during a move is ignored"), 1);
  rig.Wait(SymbolsRig::kMoveWait);
  EXPECT_EQ(rig.Shown(), (Arrangement{6, 1, 4, 2, 3, 5}));
  EXPECT_EQ(rig.GameModel().Selected(), 0);
  // One sound in all: the refused click, skip and reset added no second move.
  EXPECT_EQ(rig.ReplaceSounds(), 1);
  EXPECT_TRUE(rig.InputFree());
}

// One move and a live selection come before the skip, so the saved order differs from both the
// start and the goal, and there is a light to put out.
TEST_F(SymbolsPlayTest, SkipFadesTheGoalInWithoutTouchingTheSavedArrangement) {
  Begin();
  ASSERT_TRUE(rig.Move(1, 2));
  ASSERT_TRUE(rig.ClickPlace(4));
  rig.Wait(0.3);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.1);
  EXPECT_FALSE(rig.InputFree());
  rig.Run([&] { rig.Game()->Reset(SymbolsRig::kWin); });
  // Only 0.1 seconds into the fade, the reset is already refused as coming after the win, so
  // nothing can undo a skip once it is pressed.
  EXPECT_EQ(rig.LogCount("reset after the win is ignored"), 1);
  rig.Wait(SymbolsRig::kFadeWait);
  EXPECT_TRUE(rig.IsDone(SymbolsRig::kWin));
  ExpectSolvedLook();
  EXPECT_TRUE(rig.Entry(SymbolsRig::kWin).skip_clk);
  // Still the order after the one move: the goal on the screen is not written to the save, so the
  // saved arrangement alone cannot tell that the ring is solved.
  EXPECT_EQ(rig.Saved(), (Value{6, 1, 4, 2, 3, 5}));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), SymbolsRig::kRoom);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
}

TEST_F(SymbolsPlayTest, ResetClearsTheSelectionAndSavesTheStartBehindItsFades) {
  Begin();
  ASSERT_TRUE(rig.Move(2, 5));
  ASSERT_TRUE(rig.ClickPlace(3));
  rig.Wait(0.3);
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.1);
  EXPECT_FALSE(rig.InputFree());
  rig.Run([&] { rig.Game()->Skip(SymbolsRig::kWin); });
  // The reset holds off a skip with its own message, apart from the one for a move, so the two
  // cannot run over each other.
  EXPECT_EQ(rig.LogCount("skip during the reset is ignored"), 1);
  rig.Wait(SymbolsRig::kFadeWait);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Shown(), kStart);
  EXPECT_EQ(rig.GameModel().Selected(), 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(rig.Lit(k), 0.0) << k;
  EXPECT_EQ(rig.Saved(), Value(kStart));
  EXPECT_FALSE(rig.IsDone(SymbolsRig::kWin));
  // The game still counts as started after a reset; only the arrangement goes back.
  EXPECT_EQ(rig.Entry(SymbolsRig::kWin).start, 1);
  ASSERT_TRUE(rig.Move(1, 2));
  // The same order that this move gives in a fresh game, so the reset reached the model and not
  // only the pictures.
  EXPECT_EQ(rig.Shown(), (Arrangement{6, 1, 4, 2, 3, 5}));
}

// Leaving and coming back keeps the selection, while a reload restores what was saved, and that
// holds the order of the symbols but no selection.
TEST_F(SymbolsPlayTest, LeavingKeepsTheSelectionAndAReloadKeepsTheArrangementAlone) {
  Begin();
  ASSERT_TRUE(rig.Move(3, 6));
  ASSERT_TRUE(rig.Move(5, 2));
  ASSERT_TRUE(rig.ClickPlace(2));
  rig.Wait(0.3);
  // After 3 to 6 the order is {1, 4, 3, 5, 6, 2}; then symbol 6 crosses from place 5 to 2 and 4, 3
  // and 5 step on by one. Symbol 6 is thus the one selected on place 2.
  const Arrangement two = {1, 6, 4, 3, 5, 2};
  ASSERT_EQ(rig.Shown(), two);
  const int selected = rig.GameModel().SymbolAt(2);
  rig.Leave(SymbolsRig::kExit);
  EXPECT_EQ(rig.Room(), SymbolsRig::kRoom);
  rig.Enter(SymbolsRig::kGame);
  EXPECT_EQ(rig.Shown(), two);
  EXPECT_EQ(rig.GameModel().Selected(), selected);
  EXPECT_EQ(rig.Lit(selected), 1.0);
  rig.Leave(SymbolsRig::kExit);
  rig.Reload();
  rig.Enter(SymbolsRig::kGame);
  EXPECT_EQ(rig.Shown(), two);
  EXPECT_EQ(rig.GameModel().Selected(), 0);
  EXPECT_EQ(rig.Lit(selected), 0.0);
  EXPECT_TRUE(rig.SkipShown());
  // The last step from there.
  ASSERT_TRUE(rig.Move(2, 1));
  EXPECT_TRUE(rig.IsDone(SymbolsRig::kWin));
}

// The skip comes before any move and leaves the saved arrangement alone, so the goal shown after
// the reload has to come from the win being done, not from the saved order.
TEST_F(SymbolsPlayTest, ASolvedRingAfterAReloadShowsTheGoalAndTakesNoClicks) {
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  // Long enough for the fade and for the way back to the hall, which the next line relies on.
  rig.Wait(SymbolsRig::kFadeWait + 2.5);
  ASSERT_EQ(rig.Room(), SymbolsRig::kRoom);
  rig.Reload();
  rig.Enter(SymbolsRig::kGame);
  ExpectSolvedLook();
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.PanelShown());
}

TEST_F(SymbolsPlayTest, DamagedSavedArrangementsStartAfreshAndAreSaved) {
  const Value bad[] = {
      Value::object(),
      Value{{"value", {1, 2, 3}}},
      Value{{"value", {1, 4, 2, 3, 5, 9}}},
      Value{{"value", {1, 4, 2, 3, 5, 5}}},
      Value{{"value", {1, 4, 2, 3, 5, "6"}}},
      Value{{"value", Value::object()}},
  };
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    // Each case gets a rig of its own, so the refusal counted below is from this entry alone.
    SymbolsRig fresh;
    fresh.Begin();
    fresh.Entry(SymbolsRig::kWin).start = 1;
    fresh.Entry(SymbolsRig::kWin).extra = extra;
    // Saved and then restarted, so that the game meets the damage while loading, as it would in a
    // real save.
    fresh.Run([&] { fresh.hubs().common.SaveAll(); });
    fresh.Restart();
    fresh.Launch();
    fresh.Enter(SymbolsRig::kGame);
    EXPECT_EQ(fresh.LogCount("saved state of 'win_mgsymbolsmovement' refused"), 1);
    EXPECT_EQ(fresh.Shown(), kStart);
    // The start order replaces the damaged value in the save at once, before the player has made a
    // move.
    EXPECT_EQ(fresh.Saved(), Value(kStart));
    ASSERT_TRUE(fresh.Move(1, 2));
    EXPECT_EQ(fresh.Shown(), (Arrangement{6, 1, 4, 2, 3, 5}));
  }
}

}  // namespace
}  // namespace game::level3
