// The bot's "speed": a run plays through the platform's time-scale test
// mode, the one the console's time warp and slow motion switch.
#ifdef HOG_CHEATS

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot/bot_rig.h"

namespace {

using testing_support::BotRun;
using testing_support::BotRunSetup;
using Settings = std::map<std::string, std::string>;
constexpr double kTick = platform::Platform::kTick;

TEST(BotSpeed, ARunPlaysAtItsSpeedAndItsStopSwitchesTheTimeScaleOff) {
  struct Case {
    const char* name;
    Settings settings;
    std::optional<double> factor;
  };
  const std::vector<Case> cases = {
      {"the default", {}, 5.0},
      {"faster", {{"speed", "20"}}, 20.0},
      {"slower", {{"speed", "0.5"}}, 0.5},
      {"zero is no factor", {{"speed", "0"}}, std::nullopt},
      {"nor is a negative one", {{"speed", "-3"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotRun run(BotRunSetup{.settings = c.settings});
    platform::Platform& p = run.rig().platform();
    EXPECT_EQ(p.time_scale().Factor(), std::nullopt) << "on before the run";
    run.Play(0.0);
    ASSERT_NE(run.Bot(), nullptr);
    ASSERT_TRUE(run.Bot()->Running());
    EXPECT_EQ(p.time_scale().Factor(), c.factor);
    const double before = p.Now();
    p.Advance(1.0);
    EXPECT_NEAR(p.Now() - before, c.factor.value_or(1.0), kTick);
    EXPECT_EQ(run.rig().LogCount("is no time factor"), c.factor ? 0 : 1);
    run.rig().Run([&] { run.Bot()->BotTryStartStop(); });
    EXPECT_EQ(p.time_scale().Factor(), std::nullopt);
  }
}

TEST(BotSpeed, AFasterRunNeedsLessTimeOfItsCallerAndEndsInNormalTime) {
  BotRun measure(BotRunSetup{.settings = {{"speed", "1"}}});
  ASSERT_TRUE(measure.Play());
  const double game_seconds = measure.rig().platform().Now();
  // A fifth of the time the run took at speed 1 is enough at speed 20, with
  // the trips to the menu of forced quits too.
  for (const Settings& settings :
       {Settings{{"speed", "20"}}, Settings{{"speed", "20"}, {"force_quit", "1"}}}) {
    SCOPED_TRACE(settings.size());
    BotRun fast(BotRunSetup{.settings = settings});
    const std::optional<std::string> report = fast.Play(game_seconds / 5.0);
    ASSERT_TRUE(report) << "not done in " << game_seconds / 5.0 << " s";
    EXPECT_NE(report->find("bot: completed"), std::string::npos) << *report;
    EXPECT_EQ(fast.rig().platform().time_scale().Factor(), std::nullopt);
  }
  BotRun slow(BotRunSetup{.settings = {{"speed", "1"}}});
  EXPECT_FALSE(slow.Play(game_seconds / 5.0));
}

}  // namespace

#endif  // HOG_CHEATS
