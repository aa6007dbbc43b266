// The auto-play bot on the story chapters: from a fresh profile it plays
// every room, scene and puzzle of chapter 1 headless up to the switch into
// chapter 2, and from chapter 1's end every one of chapter 2 up to the
// switch to chapter 3, in the walkthrough's order, with the hint pressed on
// every step, and in its alternate order.
#ifdef HOG_CHEATS

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot_rig.h"
#include "support/chapter_play.h"
#include "support/level1_bot_setup.h"
#include "support/level2_bot_setup.h"

namespace {

using testing_support::BotRun;
using testing_support::BotRunSetup;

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

// Chapter 2's world comes up without the bot: only the clock runs on.
void ExpectChapterTwoUp(BotRun& run) {
  run.rig().Wait(3.0);
  EXPECT_EQ(
      testing_support::NextChapterEntryFaults(run.rig(), testing_support::GameChapter("level2")),
      std::vector<std::string>{});
}

void ExpectChapterThreeStarted(BotRun& run) {
  run.rig().Wait(1.0);
  EXPECT_EQ(run.rig().journal().With({"level3.Start"}),
            std::vector<std::string>{"level3.Start level3 rm_castlewall"});
}

struct ChapterBotRun {
  const char* name;
  BotRunSetup (*setup)();
  // "bot." settings beside the chapter's own.
  std::map<std::string, std::string> settings;
  // What the chapter's end leads to.
  void (*after)(BotRun&);
};

// For gtest's messages: the case's name.
void PrintTo(const ChapterBotRun& run, std::ostream* out) { *out << run.name; }

class ChapterBotRunTest : public ::testing::TestWithParam<ChapterBotRun> {};

TEST_P(ChapterBotRunTest, PlaysTheChapterToTheSwitchToTheNextOne) {
  BotRunSetup setup = GetParam().setup();
  for (const auto& [name, value] : GetParam().settings) setup.settings[name] = value;
  BotRun run(std::move(setup));
  const std::optional<std::string> report = run.Play(3.0 * 3600.0);
  ExpectCompleted(run, report);
  GetParam().after(run);
}

INSTANTIATE_TEST_SUITE_P(
    Story, ChapterBotRunTest,
    ::testing::Values(
        ChapterBotRun{"Level1", testing_support::Level1BotSetup, {}, ExpectChapterTwoUp},
        ChapterBotRun{"Level2", testing_support::Level2BotSetup, {}, ExpectChapterThreeStarted},
        ChapterBotRun{"Level2HintOnStep",
                      testing_support::Level2BotSetup,
                      {{"hint_on_step", "true"}},
                      ExpectChapterThreeStarted},
        ChapterBotRun{"Level2AlternateOrder",
                      testing_support::Level2BotSetup,
                      {{"use_alternate_progress", "true"}},
                      ExpectChapterThreeStarted}),
    [](const ::testing::TestParamInfo<ChapterBotRun>& info) { return info.param.name; });

}  // namespace

#endif  // HOG_CHEATS
