// The chalk figure played by injected clicks over the real scene data: once
// round the figure to the win animation and back to the pharmacy hall, a
// chord that wipes the board, clicks that count for nothing, skip and reset
// through the HUD buttons, leaving and reloading mid-walk, the solved look
// and damaged saved states.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgmagicopening/chalk_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ChalkRig;
using View = ChalkView;

// Lists the edges of the solved figure, 1 to 16, against which the tests compare the lines shown
// on the board. The tests send clicks through a ChalkRig, wait out the stroke, reset or win
// animation, and then compare the scene, the model and the saved state. The fixture gives each
// test a new rig, which the test must start with BeginInGame before clicking. The damaged-state
// test builds a rig for each bad entry instead, since every one needs its own profile.
std::vector<int> Cycle() {
  std::vector<int> edges;
  for (int k = 1; k <= 16; ++k) edges.push_back(k);
  return edges;
}

// Holds the rig and the two board looks that several tests end in.
class ChalkPlayTest : public ::testing::Test {
 protected:
  // A solved board shows the sixteen cycle lines and no chord, takes no vertex clicks and hides
  // the chalk.
  void ExpectSolvedLook() {
    EXPECT_EQ(rig.ShownLines(), Cycle());
    EXPECT_TRUE(rig.Clickable().empty());
    EXPECT_EQ(rig.Num(View::kChalk, Num::alp), 0.0);
  }
  // With nothing selected all sixteen vertices take a click, since the walk may start anywhere.
  void ExpectEmptyBoard() {
    EXPECT_TRUE(rig.ShownLines().empty());
    EXPECT_EQ(rig.Clickable().size(), 16u);
    EXPECT_EQ(rig.GameModel().Selected(), 0);
  }

  ChalkRig rig;
};

TEST_F(ChalkPlayTest, OnceRoundTheFigureWinsAndLeadsBackToTheHall) {
  rig.BeginInGame();
  EXPECT_TRUE(rig.SkipShown());
  ExpectEmptyBoard();
  EXPECT_EQ(rig.Saved()["line_check"].size(), 50u);
  // The lines lie along their segments, 290 px long at scale 1.
  const platform::Vec2 a = rig.Vertex(1);
  const platform::Vec2 b = rig.Vertex(2);
  EXPECT_NEAR(rig.Num(View::Line(1), Num::ang), std::atan2(b.y - a.y, b.x - a.x), 1e-9);
  // The line picture is stretched to its segment: one 145 px long would have scale 0.5.
  EXPECT_NEAR(rig.Num(View::Line(1), Num::scale_x), std::hypot(b.x - a.x, b.y - a.y) / 290.0, 1e-9);
  ASSERT_TRUE(rig.Walk({5}));
  EXPECT_EQ(rig.Chalk().x, rig.Vertex(5).x);
  // Vertices 4 and 6 are the cycle neighbours of 5; 2, 9 and 11 are reached by chords, which can
  // be clicked although they lose.
  EXPECT_EQ(rig.Clickable(), (std::vector<int>{2, 4, 6, 9, 11}));
  ASSERT_TRUE(rig.Walk({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4}));
  // Fifteen moves from 5 round to 4 leave just edge 4 to draw.
  EXPECT_EQ(rig.ShownLines().size(), 15u);
  EXPECT_EQ(rig.Saved()["selected_button"], 4);
  ASSERT_TRUE(rig.Click(View::Button(5)));
  rig.Wait(ChalkRig::kClickWait);
  EXPECT_EQ(rig.ShownLines(), Cycle());
  // The win animation holds the input from the last stroke until the hall is reached.
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(ChalkRig::kWinWait);
  EXPECT_TRUE(rig.IsDone(ChalkRig::kWin));
  EXPECT_EQ(rig.Room(), ChalkRig::kRoom);
  // Seventeen point sounds against sixteen strokes, because the first click selects without
  // drawing.
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_clk_point_"), 17);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_draw_correct_"), 16);
  EXPECT_EQ(rig.Sounds("aud_lock_open"), 1);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.LogCount("mg_mgmagicopening: set: no object"), 0);
}

TEST_F(ChalkPlayTest, AChordShowsRedAndWipesTheBoardAtTheEndOfItsStroke) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Walk({1, 2, 3}));
  ASSERT_TRUE(rig.Click(View::Button(16)));
  // Vertices 3 and 16 are joined by chord 25; at 0.2 s its stroke is still running, so the red
  // line can be seen before the wipe.
  rig.Wait(0.2);
  EXPECT_EQ(rig.Num(View::Line(25), Num::alp), 1.0);
  EXPECT_EQ(rig.Num(View::Red(25, 1), Num::alp), 1.0);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_draw_wrong"), 1);
  rig.Wait(0.3 + ChalkRig::kResetWait);
  ExpectEmptyBoard();
  EXPECT_FALSE(rig.Saved().contains("selected_button"));
  EXPECT_EQ(rig.Saved()["line_check"], Value(ChalkModel::Drawn{}));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(ChalkPlayTest, ClicksWithoutInputOrBehindTheLockCountForNothing) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Walk({1, 2}));
  // Vertex 7 is joined to 2 by no edge, vertex 1 only by the drawn one.
  for (int v : {7, 1, 2}) {
    const platform::Vec2 at = rig.Vertex(v);
    // The click goes to the vertex's place on the screen, leaving it to the button's input state
    // whether it counts.
    rig.platform().Click(at.x, at.y);
    rig.Wait(ChalkRig::kClickWait);
  }
  EXPECT_EQ(rig.GameModel().Selected(), 2);
  // Both sounds belong to the walk itself.
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_clk_point_"), 2);
  rig.Run([&] { rig.hubs().ld.Lock(Value(1)); });
  // Called on the game directly, so that its own check of the lock is what answers.
  rig.Run([&] { rig.Game()->Skip(ChalkRig::kWin); });
  rig.Run([&] { rig.Game()->Reset(ChalkRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip while the lock is held is ignored"), 1);
  EXPECT_EQ(rig.LogCount("reset while the lock is held is ignored"), 1);
  // The lock must be let go first, or the click on vertex 3 could not start the stroke that the
  // next skip has to meet.
  rig.Run([&] { rig.hubs().ld.Lock(Value(0)); });
  ASSERT_TRUE(rig.Click(View::Button(3)));
  rig.Wait(0.1);
  rig.Run([&] { rig.Game()->Skip(ChalkRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip during a stroke is ignored"), 1);
  rig.Wait(ChalkRig::kClickWait);
  EXPECT_EQ(rig.ShownLines(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(rig.IsDone(ChalkRig::kWin));
}

TEST_F(ChalkPlayTest, SkipDrawsTheCycleFromMidWalkAndWins) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Walk({9, 10, 11}));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.5);
  // The walk drew edges 9 and 10; skip adds the other fourteen.
  EXPECT_EQ(rig.ShownLines(), Cycle());
  rig.Wait(ChalkRig::kWinWait);
  EXPECT_TRUE(rig.IsDone(ChalkRig::kWin));
  EXPECT_EQ(rig.Room(), ChalkRig::kRoom);
  EXPECT_TRUE(rig.Entry(ChalkRig::kWin).skip_clk);
}

TEST_F(ChalkPlayTest, ResetFromMidWalkAndFromTheStartLeavesTheEmptyBoardSaved) {
  rig.BeginInGame();
  // Where the chalk rests before any vertex is selected, and where a reset must return it.
  const platform::Vec2 home = rig.Chalk();
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(ChalkRig::kResetWait);
  ExpectEmptyBoard();
  EXPECT_TRUE(rig.InputFree());
  ASSERT_TRUE(rig.Walk({12, 13, 14}));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.25);
  // Halfway through the reset the vertex marks have faded out; they come back to 0.75 by its end.
  EXPECT_NEAR(rig.Num(View::Availability(1), Num::alp), 0.0, 0.05);
  rig.Wait(ChalkRig::kResetWait);
  ExpectEmptyBoard();
  EXPECT_EQ(rig.Chalk().x, home.x);
  EXPECT_EQ(rig.Chalk().y, home.y);
  EXPECT_EQ(rig.Num(View::Availability(1), Num::alp), 0.75);
  EXPECT_FALSE(rig.Saved().contains("selected_button"));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(ChalkPlayTest, LeavingAndReloadingMidWalkGoOnFromTheChalksVertex) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Walk({3, 4, 5, 6}));
  rig.Leave(ChalkRig::kExit);
  // Entered again in the same session first, then after a reload, so both ways of restoring the
  // walk are covered.
  rig.Enter(ChalkRig::kGame);
  EXPECT_EQ(rig.ShownLines(), (std::vector<int>{3, 4, 5}));
  rig.Leave(ChalkRig::kExit);
  rig.Reload();
  rig.Enter(ChalkRig::kGame);
  EXPECT_EQ(rig.ShownLines(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(rig.Chalk().x, rig.Vertex(6).x);
  EXPECT_EQ(rig.Chalk().y, rig.Vertex(6).y);
  // Vertex 5 is joined to 6 too, but edge 5 is drawn and the way back is closed.
  EXPECT_EQ(rig.Clickable(), (std::vector<int>{7, 8, 9, 10}));
  // The three strokes before the reload are not in this count, so zero means that restoring the
  // lines makes no stroke sound.
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_draw_correct_"), 0);
  // Thirteen more moves complete the sixteen edges, ending on 3 where the walk began.
  ASSERT_TRUE(rig.Walk({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3}));
  rig.Wait(ChalkRig::kWinWait);
  EXPECT_TRUE(rig.IsDone(ChalkRig::kWin));
}

TEST_F(ChalkPlayTest, ASolvedFigureAfterAReloadShowsTheCycleAndTakesNoClicks) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(ChalkRig::kWinWait);
  ASSERT_EQ(rig.Room(), ChalkRig::kRoom);
  rig.Reload();
  rig.Enter(ChalkRig::kGame);
  ExpectSolvedLook();
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_TRUE(rig.InputFree());
}

TEST(ChalkDamagedStateTest, DamagedSavedStatesStartEmptyAndAreSaved) {
  Value lines = Value(ChalkModel::Drawn{});
  Value chord = lines;
  // Index 30 is edge 31, a chord, which a saved board may not contain.
  chord[30] = true;
  const Value bad[] = {
      Value{{"state", "x"}},
      Value{{"state", {{"line_check", lines}, {"selected_button", 0}}}},
      Value{{"state", {{"line_check", lines}, {"selected_button", 2}, {"preselected_button", 99}}}},
      Value{{"state", {{"line_check", lines}, {"preselected_button", 4}}}},
      Value{{"state", {{"line_check", chord}, {"selected_button", 2}}}},
      Value{{"state", {{"line_check", {true, false}}}}},
  };
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    ChalkRig rig;
    rig.Begin();
    rig.Entry(ChalkRig::kWin).start = 1;
    rig.Entry(ChalkRig::kWin).extra = extra;
    // The bad entry has to be saved before the restart, so that the game meets it while loading
    // the profile.
    rig.Run([&] { rig.hubs().common.SaveAll(); });
    rig.Restart();
    rig.Launch();
    rig.Enter(ChalkRig::kGame);
    EXPECT_EQ(rig.LogCount("saved state of 'win_mgmagicopening' refused"), 1);
    EXPECT_TRUE(rig.ShownLines().empty());
    EXPECT_EQ(rig.Saved()["line_check"], lines);
    // The board must also be playable after the refusal: one select and one move draw edge 1.
    ASSERT_TRUE(rig.Walk({1, 2}));
    EXPECT_EQ(rig.ShownLines(), (std::vector<int>{1}));
  }
}

}  // namespace
}  // namespace game::levelext
