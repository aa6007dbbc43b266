// Mini-games in play: the first entry, the skip charge kept per game across
// leaving and entering again, the HUD of a mini-game and its stopwatch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing_support::RunsWorld;

// Plays mini-games through Cmn's show and hide and checks what is kept in the win entry between
// visits. Showing swaps the hint button for the skip button and starts its recharge, and hiding
// swaps them back and stores the share left. The world supplies that share and records the HUD
// calls in order. The entry also carries difficulty and the time played, which the win turns into
// achievement counts.
TEST(RunRulesMiniGameTest, SecondEntryRestoresTheSkipShareLeftAtTheExit) {
  RunsWorld w;
  w.Play({"win_lock"});
  CommonImpl& rules = w.hubs().common_impl;
  EXPECT_TRUE(w.hubs().cmn.MiniGameShow(std::string("lock"), {}));
  EXPECT_EQ(w.Entry("win_lock").start, 1);
  EXPECT_EQ(rules.CurrentMiniGame(), "lock");
  EXPECT_THAT(w.calls, ElementsAre("ButtonHintHide", "InfoPanelShow", "ButtonSkipShow",
                                   "ButtonSkipReload 1 1"));
  w.calls.clear();

  // Half of the recharge is still to run when the player leaves.
  w.skip_share = 0.5;
  // The hide reads the share still to run from the HUD and keeps it in the game's own entry.
  EXPECT_TRUE(w.hubs().cmn.MiniGameHide(std::string("lock")));
  EXPECT_EQ(w.Entry("win_lock").skiptimer, 0.5);
  EXPECT_EQ(rules.CurrentMiniGame(), std::nullopt);
  EXPECT_THAT(w.calls, ElementsAre("InfoPanelHide", "ButtonSkipHide", "ButtonHintShow"));
  w.calls.clear();

  // The HUD's share is set to 0, so the 0.5 passed to the reload below can only come from the
  // entry.
  w.skip_share = 0.0;
  // Show returns true on the first entry and false on a later one.
  EXPECT_FALSE(w.hubs().cmn.MiniGameShow(std::string("lock"), {}));
  EXPECT_TRUE(w.Has("ButtonSkipReload 0.5 1"));
  EXPECT_EQ(rules.GetSkipTimer("lock"), 0.5);
}

TEST(RunRulesMiniGameTest, PassedMultiplierStandsForTheModesOwn) {
  struct Case {
    int mode;
    const char* reload;
  };
  // The same passed 2.0 gives 3.333333 in mode 0 and 3.5 in modes 1 and 3. The first number is 1
  // because a new game starts with the full recharge.
  for (const Case& c : {Case{0, "ButtonSkipReload 1 3.333333"}, Case{1, "ButtonSkipReload 1 3.5"},
                        Case{3, "ButtonSkipReload 1 3.5"}}) {
    RunsWorld w;
    w.Play({"win_lock"});
    w.hubs().common.GetGameMode = [&c] { return c.mode; };
    w.hubs().cmn.MiniGameShow(std::string("lock"), {.skip_multiplier = 2.0});
    EXPECT_TRUE(w.Has(c.reload)) << c.mode;
  }
}

TEST(RunRulesMiniGameTest, NamedPuzzleSoundsAtEveryEntryAndTheSwitchSetsDifficulty) {
  RunsWorld w;
  w.Play({"win_agathapower"});
  Cmn& cmn = w.hubs().cmn;
  cmn.MiniGameShow(std::string("agathapower"), {.difficulty_switch = true});
  EXPECT_EQ(w.Entry("win_agathapower").difficulty, 1);
  cmn.MiniGameHide(std::string("agathapower"));
  // Without this the sound of the first entry would satisfy the check for the second.
  w.platform().sound().ClearJournal();
  cmn.MiniGameShow(std::string("agathapower"), {.difficulty_switch = true});
  EXPECT_TRUE(w.Sounded("audio/aud_start_mmg"));
}

TEST(RunRulesMiniGameTest, LeavingAWonGameChangesNothing) {
  RunsWorld w;
  w.Play({"win_lock"});
  w.hubs().cmn.MiniGameShow(std::string("lock"), {});
  w.Done({"win_lock"});
  w.calls.clear();
  // The game is already won, so the hide declines: it returns false and sends no call to the HUD.
  EXPECT_FALSE(w.hubs().cmn.MiniGameHide(std::string("lock")));
  EXPECT_TRUE(w.calls.empty());
  // A win without a leave keeps the game as current until the next entry.
  EXPECT_EQ(w.hubs().common_impl.CurrentMiniGame(), "lock");
}

TEST(RunRulesMiniGameTest, StopwatchAddsUpOverVisitsAndCountsTheWin) {
  RunsWorld w;
  w.Play({"win_lock"});
  Cmn& cmn = w.hubs().cmn;
  cmn.MiniGameShow(std::string("lock"), {});
  w.platform().Advance(20.0);
  cmn.MiniGameHide(std::string("lock"));
  EXPECT_NEAR(*w.Entry("win_lock").time_passing, 20.0, 0.05);
  w.platform().Advance(100.0);  // away from the game: the stopwatch stands still
  cmn.MiniGameShow(std::string("lock"), {});
  // The visits add up to 20 + 30 = 50 seconds, which counts as a win within a minute. With the 100
  // seconds away it would be 150 and would not.
  w.platform().Advance(30.0);
  w.hubs().common_impl.PassingMgWin(std::nullopt);
  const platform::Value& count = (*w.record().achievements)["count"];
  EXPECT_EQ(count["win_mg"], 1);
  EXPECT_EQ(count["win_mg_one_min"], 1);
  // The win also removes the stopwatch's timer.
  EXPECT_FALSE(w.scene().Exists("tmr_achiev_lock"));
  EXPECT_TRUE(w.Sounded("audio/aud_win_mg"));
}

}  // namespace
}  // namespace game
