#ifdef HOG_CHEATS

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/cheater/hot_keys.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/port/cheater_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CheaterRig;
using testing_support::CheaterRigSetup;
namespace keys = cheat_keys;

TEST(CheaterGate, SuperCheaterNeedsCheatEditorBuildAndTheWidth) {
  struct Case {
    bool cheat, editor;
    std::optional<double> width;  // none: the scene data's own
    bool super_cheater;
  };
  for (const Case& c : std::vector<Case>{{true, true, std::nullopt, true},
                                         {true, false, std::nullopt, false},
                                         {true, true, 869.0, false},
                                         {true, true, 948.0, false}}) {
    CheaterRig rig(CheaterRigSetup{.cheat = c.cheat, .editor = c.editor});
    rig.Start();
    ASSERT_NE(rig.console(), nullptr);
    if (c.width) rig.SuperCheaterWidth(*c.width);
    EXPECT_EQ(rig.console()->IsLdCheater(), c.super_cheater)
        << c.editor << " " << c.width.value_or(0);
    // Page Down is a super-cheater key; Q acts in every cheat build.
    rig.Key(keys::kPageDown);
    EXPECT_EQ(rig.Done("get_key"), c.super_cheater);
    rig.Key(keys::kQ);
    EXPECT_EQ(rig.DoneEvents().size(), c.super_cheater ? 2u : 1u);
    // The width is read once per console: a later change waits for the next load.
    rig.SuperCheaterWidth(c.super_cheater ? 1.0 : 947.0);
    EXPECT_EQ(rig.console()->IsLdCheater(), c.super_cheater);
  }
}

TEST(CheaterGate, OutsideCheatBuildsThereIsNoConsole) {
  CheaterRig rig(CheaterRigSetup{.cheat = false, .editor = true});
  rig.Start();
  EXPECT_EQ(rig.console(), nullptr);
  EXPECT_FALSE(rig.scene().Exists("cheater"));
  for (int code : {keys::kQ, keys::kPageDown, keys::kEnd, keys::kT}) rig.Key(code);
  rig.Key(platform::keys::kF1, true);
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
  // The HUD's forwarders find no console and stay silent.
  rig.rig().Run([&] {
    rig.world().hubs().interface.CheaterStep(std::nullopt);
    rig.world().hubs().interface.CheaterUpdateRoom("rm_study");
  });
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
  EXPECT_EQ(rig.rig().LogCount("cheater"), 0);
}

class CheaterKeys : public ::testing::Test {
 protected:
  void SetUp() override { rig.Start(); }
  std::vector<std::string> Runs() { return rig.rig().journal().With({"run "}); }
  CheaterRig rig;
};

TEST_F(CheaterKeys, QStepsAndRunsOnlyTheHandlersOfThePlaceOnScreen) {
  rig.rig().journal().Clear();
  rig.Key(keys::kQ);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
  EXPECT_THAT(Runs(), ElementsAre("run get_key rm_hall rm_hall|rm_hall",
                                  "run get_key instant rm_hall|rm_hall"));
  EXPECT_THAT(rig.rig().Inventory(), ElementsAre("inv_key"));
  // The next event belongs to a zone that is not open: it is done, its
  // handler waits for the zone.
  rig.rig().journal().Clear();
  rig.Key(keys::kQ);
  EXPECT_TRUE(rig.Done("opn_cabinet"));
  EXPECT_THAT(Runs(), ElementsAre("run opn_cabinet instant rm_hall|rm_hall"));
  rig.rig().GotoSubRoom("zz_cabinet");
  rig.platform().RunUntilIdle(5.0);
  EXPECT_THAT(Runs(), ::testing::Contains("run opn_cabinet zz_cabinet rm_hall|rm_hall"));
  EXPECT_FALSE(rig.console()->IsProgressExecutingNow());
}

TEST_F(CheaterKeys, PageDownEndAndHome) {
  rig.Key(keys::kPageDown);
  rig.Key(keys::kPageDown);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet"));
  // End reloads the chapter: a new world and console, the progress kept.
  const platform::OwnerId before = rig.platform().lifetime().Current();
  rig.Key(keys::kEnd);
  rig.platform().RunUntilIdle(10.0);
  EXPECT_NE(rig.platform().lifetime().Current(), before);
  ASSERT_NE(rig.console(), nullptr);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet"));
  EXPECT_EQ(rig.world().record().progress["std"].common.chapter, "level1");
  // Home asks for the bonus chapter, which the fixture does not have.
  rig.rig().platform().log().Clear();
  rig.Key(keys::kHome);
  rig.platform().RunUntilIdle(10.0);
  EXPECT_GE(rig.rig().LogCount("levelext"), 1);
}

TEST_F(CheaterKeys, PageUpTakesTheDoneOrderFirstThenTheWalkthrough) {
  for (const char* event : {"get_key", "opn_cabinet", "get_letter"}) rig.SetDone(event);
  rig.console()->AddInGameDoneOrder("opn_cabinet");
  rig.console()->AddInGameDoneOrder("get_coin");  // not done: dropped from the list
  rig.Key(keys::kPageUp);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "get_letter"));
  EXPECT_EQ(rig.rig().LogCount("set progress opn_cabinet done = 0"), 1);
  rig.Key(keys::kPageUp);  // the list's entry is no longer done: the walkthrough's last
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
  rig.Key(keys::kPageUp);
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
  EXPECT_TRUE(rig.console()->state().in_game_done_order.empty());
}

TEST_F(CheaterKeys, DeleteRunsToTheCurrentPlaceOrInInsertModeRevertsToIt) {
  Hubs& hubs = rig.world().hubs();
  HintRecord study;
  study.type = "use";
  study.room = "rm_study";
  rig.rig().Run([&] { hubs.common_impl.AddHintRecord("use_letter", study); });
  rig.rig().GotoRoom("rm_study");
  rig.platform().RunUntilIdle(10.0);
  rig.Key(keys::kDelete);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter", "get_coin"));

  // Further on, Insert mode and Delete take the walkthrough back to the study's step.
  for (const char* event : {"use_letter", "win_desk"}) rig.SetDone(event);
  rig.Key(keys::kInsert);
  ASSERT_TRUE(rig.console()->InsertMode());
  rig.Key(keys::kDelete);
  rig.platform().RunUntilIdle(10.0);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter", "get_coin"));
  EXPECT_FALSE(rig.console()->InsertMode());
}

TEST_F(CheaterKeys, InsertModeExecutesOneEventAndABlackBarTextRunsUpToItsUseEvent) {
  rig.Key(keys::kInsert);
  rig.Key(keys::kPageDown);
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
  EXPECT_TRUE(rig.console()->InsertMode());
  rig.rig().Run([&] { rig.world().hubs().common_impl.ShowBbt("bbt_hall_use_coin", {}); });
  EXPECT_FALSE(rig.console()->InsertMode());
  EXPECT_THAT(rig.DoneEvents(),
              ElementsAre("get_key", "opn_cabinet", "get_letter", "get_coin", "use_letter",
                          "win_desk", "win_lock", "use_gear", "get_vase"));
}

// A key and the console line it names do the same: here each pair flips a
// switch one way and back.
TEST_F(CheaterKeys, AKeyAndTheCommandItNamesDoTheSame) {
  CheaterModule& console = *rig.console();
  rig.Key(keys::kInsert);
  EXPECT_TRUE(console.InsertMode());
  EXPECT_TRUE(console.RunConsoleLine("InsertMode"));
  EXPECT_FALSE(console.InsertMode());
  rig.Key(keys::kC);
  EXPECT_TRUE(console.RunConsoleLine("KeycodesLogging"));
  EXPECT_EQ(rig.rig().LogCount("keycodes_logging_off"), 1);
  EXPECT_EQ(rig.rig().LogCount("keycodes_logging_on"), 1);
  rig.Key(keys::kZ);
  EXPECT_TRUE(console.RunConsoleLine("TrackSelect"));
  EXPECT_EQ(console.state().keys.track.select, 2);
  EXPECT_TRUE(console.RunConsoleLine("UnlockBonus"));
  EXPECT_TRUE(rig.world().record().bonusunlock);
}

// Every key of the three sets names a command the console takes and holds
// (T, which starts the bot, has its own test).
TEST_F(CheaterKeys, EveryKeyNamesACommandTheConsoleRuns) {
  for (int code : {keys::kQ,        keys::kU,       keys::kS,        keys::kI,
                   keys::kSpace,    keys::kPageUp,  keys::kPageDown, keys::kDelete,
                   keys::kNumLock,  keys::kNumLock, keys::kInsert,   keys::kInsertPresenter,
                   keys::kC,        keys::kShift,   keys::kZ,        keys::kX,
                   keys::kNum9,     keys::kNum3,    keys::kNum8,     keys::kNum2,
                   keys::kNum4,     keys::kNum6,    keys::kNumPlus,  keys::kEquals,
                   keys::kNumMinus, keys::kMinus,   keys::kPause,    keys::kF12,
                   keys::kHome,     keys::kEnd}) {
    if (!rig.console()) break;
    rig.Key(code);
    rig.platform().RunUntilIdle(1.0);
  }
  EXPECT_EQ(rig.rig().LogCount("ERROR console can't execute"), 0);
  EXPECT_EQ(rig.rig().LogCount("is not available in this build"), 0);
}

TEST_F(CheaterKeys, NumLockAndTheCheckboxEntriesShareTheTimeScale) {
  platform::TimeScale& scale = rig.platform().time_scale();
  rig.Key(keys::kNumLock);
  EXPECT_EQ(scale.Factor(), 0.2);
  // Alt then 1: time warp, which switches any scale off.
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 1);
  EXPECT_EQ(scale.Factor(), std::nullopt);
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 2);
  EXPECT_EQ(scale.Factor(), 0.5);
  // Game time runs at the factor; ticks stay 1/60 s.
  const double now = rig.platform().Now();
  rig.platform().Advance(2.0);
  EXPECT_NEAR(rig.platform().Now() - now, 1.0, 1e-9);
  rig.Key(keys::kNumLock);  // its own step 1: off
  EXPECT_EQ(scale.Factor(), std::nullopt);
  // Alt then 9 runs nothing and clears the prefix; the scale survives a reload.
  rig.Key(keys::kAlt);
  rig.Key(keys::kDigitZero + 9);
  EXPECT_FALSE(rig.console()->state().keys.alt_pending);
  rig.Key(keys::kNumLock);
  rig.Key(keys::kEnd);
  rig.platform().RunUntilIdle(10.0);
  EXPECT_EQ(scale.Factor(), 0.2);
  scale.Off();
}

TEST_F(CheaterKeys, AltF1ShowsThePanelAndNeverJumpsChapters) {
  rig.Key(platform::keys::kF1, true);
  EXPECT_EQ(rig.scene().GetNum("cheater", platform::Num::visible), 1);
  EXPECT_EQ(rig.scene().GetNum("cheater", platform::Num::input), 1);
  rig.Key(platform::keys::kF1, true);
  EXPECT_EQ(rig.scene().GetNum("cheater", platform::Num::visible), 0);
  EXPECT_FALSE(rig.platform().levels().Pending());
}

TEST_F(CheaterKeys, AfterAChapterSwitchTheConsoleIsNewWithOneSubscriptionPerNotice) {
  rig.Key(platform::keys::kF1, true);
  rig.Key(keys::kInsert);
  rig.console()->AddInGameDoneOrder("get_key");
  rig.Key(keys::kEnd);
  rig.platform().RunUntilIdle(10.0);
  EXPECT_EQ(rig.scene().GetNum("cheater", platform::Num::visible), 0);
  EXPECT_FALSE(rig.console()->InsertMode());
  EXPECT_TRUE(rig.console()->state().in_game_done_order.empty());
  EXPECT_EQ(rig.platform().bus().Count(platform::notices::kAltF1), 1u);
  rig.Key(platform::keys::kF1, true);
  EXPECT_EQ(rig.scene().GetNum("cheater", platform::Num::visible), 1);
}

TEST(CheaterBotKey, TheBotKeyTracesWhileNoBotIsLoaded) {
  CheaterRig rig(CheaterRigSetup{.bot = false});
  rig.Start();
  rig.Key(keys::kT);
  EXPECT_EQ(rig.rig().LogCount("cheater.BotTryStartStop: no test bot loaded"), 1);
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
