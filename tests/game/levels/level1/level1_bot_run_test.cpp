// The auto-play bot on chapter 1 itself: from a fresh profile it plays every
// room, scene and puzzle headless up to the switch to chapter 2.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot_rig.h"
#include "support/level1_bot_setup.h"

namespace {

using testing_support::BotRun;

TEST(Level1BotRun, PlaysChapterOneFromAFreshProfileToTheSwitchToChapterTwo) {
  BotRun run(testing_support::Level1BotSetup());
  const std::optional<std::string> report = run.Play(3.0 * 3600.0);
  ASSERT_TRUE(report) << "no report";
  EXPECT_NE(report->find("bot: completed"), std::string::npos) << *report;
  for (const char* empty : {"place=-", "room=-", "event=-", "steps=0 "})
    EXPECT_EQ(report->find(empty), std::string::npos) << *report;
  EXPECT_EQ(run.UndoneEvents(), std::vector<std::string>{});
  EXPECT_EQ(run.rig().journal().With({"level2.Start"}),
            std::vector<std::string>{"level2.Start level2 rm_villagesquare"});
  ASSERT_NE(run.Bot(), nullptr);
  EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
  for (const char* fault : {"is not set", "actions: no action '", "no object '", "no item object '",
                            "has no progress entry"})
    EXPECT_EQ(run.rig().LogCount(fault), 0) << fault;
}

}  // namespace

#endif  // HOG_CHEATS
