// The auto-play bot on the story chapters: from a fresh profile it plays
// every room, scene and puzzle of chapter 1 headless up to the switch into
// chapter 2, and from chapter 1's end every one of chapter 2 up to the
// switch to chapter 3.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot_rig.h"
#include "support/level1_bot_setup.h"
#include "support/level2_bot_setup.h"
#include "support/next_chapter.h"

namespace {

using testing_support::BotRun;

// The run reports completion with every event done, the bot's own checks
// clean and none of the faults a broken step leaves in the log.
void ExpectCompleted(BotRun& run, const std::optional<std::string>& report) {
  ASSERT_TRUE(report) << "no report";
  EXPECT_NE(report->find("bot: completed"), std::string::npos) << *report;
  for (const char* empty : {"place=-", "room=-", "event=-", "steps=0 "})
    EXPECT_EQ(report->find(empty), std::string::npos) << *report;
  EXPECT_EQ(run.UndoneEvents(), std::vector<std::string>{});
  ASSERT_NE(run.Bot(), nullptr);
  EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
  for (const char* fault : {"is not set", "actions: no action '", "no object '", "no item object '",
                            "has no progress entry"})
    EXPECT_EQ(run.rig().LogCount(fault), 0) << fault;
}

TEST(Level1BotRun, PlaysChapterOneFromAFreshProfileToTheSwitchToChapterTwo) {
  BotRun run(testing_support::Level1BotSetup());
  const std::optional<std::string> report = run.Play(3.0 * 3600.0);
  ExpectCompleted(run, report);
  // Chapter 2's world comes up without the bot: only the clock runs on.
  run.rig().Wait(3.0);
  EXPECT_EQ(testing_support::ChapterTwoEntryFaults(run.rig()), std::vector<std::string>{});
}

TEST(Level2BotRun, PlaysChapterTwoFromChapterOnesEndToTheSwitchToChapterThree) {
  BotRun run(testing_support::Level2BotSetup());
  const std::optional<std::string> report = run.Play(3.0 * 3600.0);
  ExpectCompleted(run, report);
  run.rig().Wait(1.0);
  EXPECT_EQ(run.rig().journal().With({"level3.Start"}),
            std::vector<std::string>{"level3.Start level3 rm_castlewall"});
}

}  // namespace

#endif  // HOG_CHEATS
