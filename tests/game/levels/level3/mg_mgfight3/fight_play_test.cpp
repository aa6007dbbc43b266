// The fight played by injected ring and symbol clicks over the real scene
// data: three levels to the video, the amulet and the way back to the sky
// square with its key task; the map button greyed meanwhile; misses, skip,
// reset at each level, leaving, reloading and damaged saved states.
#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgfight3/fight_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::FightRig;
using View = FightView;

constexpr const char* kHintButton = "obj_int_button_hint_button";

class FightPlayTest : public ::testing::Test {
 protected:
  // Passes through the room before the game, the same room the win is later expected to lead back
  // to.
  void Begin() {
    rig.Begin();
    rig.Enter(FightRig::kRoom);
    rig.Enter(FightRig::kGame);
  }
  // A greyed map takes no input and has its colour halved, so the look and the behaviour are
  // checked together.
  void ExpectMap(bool usable) {
    EXPECT_EQ(rig.Num(FightRig::kMap, Num::input), usable ? 1.0 : 0.0);
    EXPECT_EQ(rig.Num(FightRig::kMap, Num::color_r), usable ? 1.0 : 0.5);
    EXPECT_EQ(rig.Num(FightRig::kMap, Num::color_b), usable ? 1.0 : 0.5);
  }
  // Checks the whole outcome of a win: progress, item, task, room, map and input. Each sound must
  // have played exactly once, so a win sequence that ran twice would fail here.
  void ExpectWonBackInTheSquare() {
    EXPECT_TRUE(rig.IsDone(FightRig::kWin));
    EXPECT_TRUE(rig.IsDone("get_hostesssamulet"));
    EXPECT_TRUE(rig.HasItem("inv_hostesssamulet"));
    EXPECT_EQ(rig.world().record().task_current, "task3_8");
    EXPECT_EQ(rig.Room(), FightRig::kRoom);
    EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
    EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 1);
    EXPECT_EQ(rig.Sounds("audio/level3/aud_monster_disappears"), 1);
    ExpectMap(true);
    EXPECT_TRUE(rig.InputFree());
  }

  FightRig rig;
};

TEST_F(FightPlayTest, ThreeLevelsStrikeTheGhostAndTheAmuletLeadsBackToTheSquare) {
  Begin();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  EXPECT_FALSE(rig.Reachable(kHintButton));
  ExpectMap(false);
  EXPECT_EQ(rig.GhostFunction(), "func_static_monster");
  ASSERT_TRUE(rig.SetRings({0, 2, 1}));
  // Shown signs count from 1 and stored values from 0, so ring 2 at value 2 shows sign 3.
  EXPECT_EQ(rig.ShownSign(2), 3);
  // The log line carries the whole state after the turn: level, rings, then the four small symbols
  // and, after the comma, the large one.
  EXPECT_EQ(rig.LogCount("ring 3: lvl 1 button 0,2,1 symbol 0000,0"), 1);
  ASSERT_TRUE(rig.StrikeSymbol(1, 1));
  EXPECT_EQ(rig.Alpha(View::Fire(1, 1)), 1.0);
  EXPECT_EQ(rig.Alpha(View::Glow(1, 1)), 0.0);
  EXPECT_FALSE(rig.Reachable(View::Symbol(1, 1)));
  EXPECT_EQ(rig.LogCount("symbol 1_1: lvl 1 button 0,2,1 symbol 1000,0"), 1);
  // The strike is in the saved state straight away, without leaving the game.
  EXPECT_EQ(rig.Saved()["symbol"][0], (Value{true, false, false, false}));
  // Symbol 1 is already struck. The fourth strike also changes the level, so it gets the level
  // wait instead of the strike wait.
  for (int i = 2; i <= 4; ++i) {
    ASSERT_TRUE(rig.SetRings(FightModel::kLevel1[i - 1]));
    ASSERT_TRUE(rig.StrikeSymbol(1, i, i == 4 ? FightRig::kLevelWait : FightRig::kStrikeWait));
  }
  EXPECT_EQ(rig.State().lvl, 2);
  EXPECT_EQ(rig.GhostFunction(), "func_static_monster2");
  EXPECT_EQ(rig.Sounds("audio/level3/aud_ghost_closer"), 1);
  EXPECT_TRUE(rig.Reachable(View::Symbol(2, 1)));
  EXPECT_EQ(rig.Alpha(View::Glow(2, 1)), 1.0);
  ASSERT_TRUE(rig.ClearLevel2());
  EXPECT_EQ(rig.State().lvl, 3);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_ghost_screaming"), 1);
  EXPECT_EQ(rig.Alpha(View::kFinalPicture), 1.0);
  EXPECT_FALSE(rig.Reachable(View::Ring(1)));
  ASSERT_TRUE(rig.Click(View::kFinal));
  rig.Wait(1.0);
  // The winning step is never saved.
  EXPECT_EQ(rig.Saved()["lvl"], 3);
  // One second after the final click the video covers the scene and input is locked, but the win
  // is not recorded until the sequence has run on.
  EXPECT_FALSE(rig.IsDone(FightRig::kWin));
  EXPECT_EQ(rig.Alpha(View::kVideo), 1.0);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(FightRig::kWinWait);
  ExpectWonBackInTheSquare();
  EXPECT_EQ(rig.LogCount("mg_mgfight3: set: no object"), 0);
}

TEST_F(FightPlayTest, AMissOnlyDimsTheSymbolAndClicksDuringAStepCountForNothing) {
  Begin();
  ASSERT_TRUE(rig.SetRings({0, 2, 1}));
  ASSERT_TRUE(rig.Click(View::Symbol(1, 2)));
  rig.Wait(0.1);
  // The dimming is brief: half strength 0.1 s after the click, and full again by 0.3 s.
  EXPECT_EQ(rig.Alpha(View::Glow(1, 2)), 0.5);
  rig.Wait(0.2);
  EXPECT_EQ(rig.Alpha(View::Glow(1, 2)), 1.0);
  // The array counts from 0, so index 1 is symbol 2, the one just clicked.
  EXPECT_FALSE(rig.State().level1[1]);
  EXPECT_EQ(rig.State().button, (FightModel::Combination{0, 2, 1}));
  EXPECT_EQ(rig.Sounds("audio/level3/aud_xx_sign_ghost"), 1);
  ASSERT_TRUE(rig.Click(View::Ring(1)));
  rig.Wait(0.05);
  // Ring 1 is still turning when this click, the skip and the reset arrive. All three must be
  // dropped: the rings end at 1, 2, 1, where only ring 1 has moved on from 0, 2, 1.
  const platform::Vec2 at = rig.Centre(View::Ring(2));
  rig.platform().Click(at.x, at.y);
  rig.Run([&] { rig.Game()->Skip(FightRig::kWin); });
  rig.Run([&] { rig.Game()->Reset(FightRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip during a step is ignored"), 1);
  EXPECT_EQ(rig.LogCount("reset during a step is ignored"), 1);
  rig.Wait(FightRig::kTurnWait);
  EXPECT_EQ(rig.State().button, (FightModel::Combination{1, 2, 1}));
  EXPECT_EQ(rig.ShownSign(1), 2);
  EXPECT_EQ(rig.ShownSign(2), 3);
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(FightPlayTest, SkipAtTheFirstLevelBurnsAllThenTheGhostComesBeforeTheVideo) {
  Begin();
  ASSERT_TRUE(rig.SetRings({0, 2, 1}));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.1);
  // The skip is itself a running step, so a reset or a second skip during it is logged and
  // ignored.
  rig.Run([&] { rig.Game()->Reset(FightRig::kWin); });
  rig.Run([&] { rig.Game()->Skip(FightRig::kWin); });
  EXPECT_EQ(rig.LogCount("reset during a step is ignored"), 1);
  EXPECT_EQ(rig.LogCount("skip during a step is ignored"), 1);
  rig.Wait(0.4);
  // Half a second after the skip all four fires burn, though no symbol was struck by hand. The
  // ghost is already zooming while the video is still hidden, which fixes the order of the two.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(rig.Alpha(View::Fire(1, i)), 1.0) << i;
  EXPECT_EQ(rig.GhostFunction(), "func_zoom");
  EXPECT_EQ(rig.Alpha(View::kVideo), 0.0);
  rig.Wait(FightRig::kWinWait);
  ExpectWonBackInTheSquare();
  // The entry records that the win came from a skip; the rest of the outcome is the same as for a
  // played win.
  EXPECT_TRUE(rig.Entry(FightRig::kWin).skip_clk);
}

TEST_F(FightPlayTest, ResetAtEachLevelTakesBackOnlyThatLevel) {
  Begin();
  ASSERT_TRUE(rig.SetRings({0, 2, 1}));
  ASSERT_TRUE(rig.StrikeSymbol(1, 1));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.6);
  // The reset clears the rings and the strike in the model, the view and the saved state; each is
  // checked, since they could drift apart.
  EXPECT_EQ(rig.State().button, (FightModel::Combination{0, 0, 0}));
  EXPECT_FALSE(rig.State().level1[0]);
  EXPECT_EQ(rig.Alpha(View::Glow(1, 1)), 1.0);
  EXPECT_EQ(rig.Alpha(View::Fire(1, 1)), 0.0);
  EXPECT_TRUE(rig.Reachable(View::Symbol(1, 1)));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(rig.ShownSign(k), 1) << k;
  EXPECT_EQ(rig.Saved()["symbol"][0], (Value{false, false, false, false}));

  ASSERT_TRUE(rig.ClearLevel1());
  // These rings miss the large symbol's combination, so the level stays at 2 and the reset has
  // only the rings to take back.
  ASSERT_TRUE(rig.SetRings({2, 3, 1}));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.6);
  EXPECT_EQ(rig.State().lvl, 2);
  EXPECT_EQ(rig.State().button, (FightModel::Combination{0, 0, 0}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(rig.Alpha(View::Fire(1, i)), 1.0) << i;
  EXPECT_TRUE(rig.Reachable(View::Symbol(2, 1)));

  ASSERT_TRUE(rig.ClearLevel2());
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.6);
  EXPECT_EQ(rig.State().lvl, 3);
  // These are the rings that struck the large symbol. Level 3 has nothing to take back, so they
  // stay and the final button remains clickable.
  EXPECT_EQ(rig.State().button, (FightModel::Combination{2, 3, 2}));
  EXPECT_TRUE(rig.Reachable(View::kFinal));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(FightPlayTest, LeavingAndReloadingAtTheSecondLevelRebuildItFromProgress) {
  Begin();
  ASSERT_TRUE(rig.ClearLevel1());
  // Three different values, so rings restored in the wrong order would be noticed.
  ASSERT_TRUE(rig.SetRings({2, 1, 0}));
  rig.Leave(FightRig::kExit);
  ExpectMap(true);
  rig.Enter(FightRig::kGame);
  ExpectMap(false);
  EXPECT_EQ(rig.State().button, (FightModel::Combination{2, 1, 0}));
  EXPECT_EQ(rig.GhostFunction(), "func_static_monster2");
  rig.Leave(FightRig::kExit);
  // The first return happened within the same session; this one has to rebuild the fight from the
  // saved record.
  rig.Reload();
  rig.Enter(FightRig::kGame);
  EXPECT_EQ(rig.State().lvl, 2);
  // Values 2 and 1 come back as signs 3 and 2.
  EXPECT_EQ(rig.ShownSign(1), 3);
  EXPECT_EQ(rig.ShownSign(2), 2);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(rig.Alpha(View::Fire(1, i)), 1.0) << i;
    EXPECT_FALSE(rig.Reachable(View::Symbol(1, i))) << i;
  }
  EXPECT_TRUE(rig.Reachable(View::Symbol(2, 1)));
  EXPECT_EQ(rig.Alpha(View::Glow(2, 1)), 1.0);
  EXPECT_EQ(rig.GhostFunction(), "func_static_monster2");
  EXPECT_TRUE(rig.SkipShown());
  ASSERT_TRUE(rig.ClearLevel2());
  ASSERT_TRUE(rig.Click(View::kFinal));
  // The extra second matches the pause that the full playthrough makes between the final click and
  // its win wait.
  rig.Wait(FightRig::kWinWait + 1.0);
  ExpectWonBackInTheSquare();
}

TEST_F(FightPlayTest, AWonFightAfterAReloadShowsTheGhostDissolvedAndNoPuzzle) {
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(FightRig::kWinWait + 1.0);
  ASSERT_EQ(rig.Room(), FightRig::kRoom);
  rig.Reload();
  rig.Enter(FightRig::kGame);
  EXPECT_EQ(rig.GhostFunction(), "func_diffusion");
  // The won fight opens with the ghost's dissolving already at frame 999, with the puzzle root
  // hidden and its rings out of reach.
  EXPECT_EQ(rig.Num(View::kMonster, Num::frame), 999.0);
  EXPECT_EQ(rig.Num(View::kRoot, Num::visible), 0.0);
  EXPECT_FALSE(rig.Reachable(View::Ring(1)));
  EXPECT_FALSE(rig.SkipShown());
  // The map stays greyed inside the game screen even when the fight is won.
  ExpectMap(false);
  EXPECT_TRUE(rig.HasItem("inv_hostesssamulet"));
}

TEST_F(FightPlayTest, DamagedSavedStatesStartAfreshAndAreSaved) {
  const Value start = {{"lvl", 1}, {"button", {0, 0, 0}},
                       {"symbol", {{false, false, false, false}, {false}}}};
  // One case each for a level out of range, a ring value above 4, level 3 without the large symbol
  // struck, and a symbol field of the wrong type.
  const Value bad[] = {
      Value{{"state", {{"lvl", 7}, {"button", {0, 0, 0}},
                       {"symbol", {{false, false, false, false}, {false}}}}}},
      Value{{"state", {{"lvl", 1}, {"button", {0, 9, 0}},
                       {"symbol", {{false, false, false, false}, {false}}}}}},
      Value{{"state", {{"lvl", 3}, {"button", {0, 0, 0}},
                       {"symbol", {{true, true, true, true}, {false}}}}}},
      Value{{"state", {{"lvl", 2}, {"button", {0, 0, 0}}, {"symbol", "all"}}}},
  };
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    // Each case needs its own rig, because the damaged state must be written to the record and
    // then met by a fresh launch.
    FightRig fresh;
    fresh.Begin();
    fresh.Entry(FightRig::kWin).start = 1;
    fresh.Entry(FightRig::kWin).extra = extra;
    fresh.Run([&] { fresh.hubs().common.SaveAll(); });
    fresh.Restart();
    fresh.Launch();
    fresh.Enter(FightRig::kGame);
    EXPECT_EQ(fresh.LogCount("saved state of 'win_mgfight3' refused"), 1);
    // The refused state has already been replaced in progress by the start state, before any move
    // is made.
    EXPECT_EQ(fresh.Saved(), start);
    EXPECT_EQ(fresh.GhostFunction(), "func_static_monster");
    // A first strike shows that the fight is playable after the refusal, not merely displayed.
    ASSERT_TRUE(fresh.SetRings({0, 2, 1}));
    ASSERT_TRUE(fresh.StrikeSymbol(1, 1));
    EXPECT_TRUE(fresh.State().level1[0]);
  }
}

}  // namespace
}  // namespace game::level3
