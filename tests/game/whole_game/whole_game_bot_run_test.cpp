// The auto-play bot over the whole game in one run: a new player's first
// launch into chapter 1, each chapter entered by the switch the one before
// requests, the story's credits into the menu, whose extras' door leads into
// the bonus chapter, to its credits. Each chapter's end is checked as one
// chapter's run is.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/whole_game/whole_game_bot_setup.h"
#include "support/bot/bot_settings_table.h"
#include "support/chapter/chapter_play.h"

namespace {

using testing_support::BotRun;

// The chapter's run reports completion with every event done, the bot's own
// checks clean and none of the faults a broken step leaves in the log.
void ExpectChapterCompleted(BotRun& run, const std::optional<std::string>& report,
                            const game::ChapterSpec& chapter) {
  SCOPED_TRACE(chapter.name);
  ASSERT_TRUE(report) << "no report";
  EXPECT_NE(report->find("bot: completed"), std::string::npos) << *report;
  for (const char* empty : {"place=-", "room=-", "event=-", "steps=0 "})
    EXPECT_EQ(report->find(empty), std::string::npos) << *report;
  EXPECT_EQ(testing_support::UndoneEventsOf(run, chapter), std::vector<std::string>{});
  ASSERT_NE(run.Bot(), nullptr);
  EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
  for (const char* fault : {"is not set", "actions: no action '", "no object '", "no item object '",
                            "has no progress entry"})
    EXPECT_EQ(run.rig().LogCount(fault), 0) << fault;
}

// The plain run, and one under each row of the bot's settings; the
// profile's mode is set as each chapter comes up, after the mode dialog's
// casual choice.
std::vector<testing_support::BotSettingRow> WholeGameRuns() {
  std::vector<testing_support::BotSettingRow> runs = {{.name = "Plain"}};
#ifndef HOG_TESTS_SANITIZED
  for (testing_support::BotSettingRow row : testing_support::BotSettingRows()) {
    // The chapters' runs play their forced quits through the game's menu
    // already; over the whole game they would only cost a minute more.
    if (row.menu) continue;
    runs.push_back(row);
  }
#endif
  return runs;
}

class WholeGameBotRunTest : public ::testing::TestWithParam<testing_support::BotSettingRow> {};

TEST_P(WholeGameBotRunTest, ANewPlayerPlaysEveryChapterToTheBonusCredits) {
  const std::vector<const game::ChapterSpec*> chapters = testing_support::ChaptersInPlayOrder();
  ASSERT_EQ(chapters.size(), 4u);
  testing_support::BotRunSetup setup = testing_support::WholeGameBotSetup();
  testing_support::BotSettingRow row = GetParam();
  const std::optional<game::GameMode> mode = std::exchange(row.mode, std::nullopt);
  testing_support::ApplyBotSettingRow(setup, row);
  testing_support::ChapterStartStep at_start;
  if (mode) at_start = [mode](game::World& w) { w.record().gamemode = static_cast<int>(*mode); };
  BotRun run(std::move(setup));
  std::vector<std::string> ended;
  const testing_support::WholeGameOutcome outcome = testing_support::PlayTheWholeGame(
      run,
      [&](const game::ChapterSpec& chapter, const std::optional<std::string>& report) {
        ended.push_back(chapter.name);
        ExpectChapterCompleted(run, report, chapter);
        // Within the story the chapter's own end switched into the next one.
        if (ended.size() < 3) {
          run.rig().Wait(3.0);
          EXPECT_EQ(testing_support::NextChapterEntryFaults(run.rig(), *chapters[ended.size()]),
                    std::vector<std::string>{});
          return;
        }
        // The story's end: its credits with the won story saved.
        if (chapter.name != chapters[2]->name) return;
        EXPECT_EQ(testing_support::CurrentRoom(run), "rm_credits");
        EXPECT_TRUE(run.rig().world().record().progress["std"].common.gamewin);
      },
      at_start);
  ASSERT_EQ(outcome.missing_screen, "");
  EXPECT_EQ(ended.size(), chapters.size());
  // Their quit into the main menu, which announced the bonus once.
  EXPECT_TRUE(outcome.bonus_announced);
  EXPECT_EQ(run.rig().LogCount("-> common.Start('menu','game')"), 1);
  EXPECT_TRUE(run.rig().world().record().bonusunlock.value_or(false));
  // The bonus chapter's end.
  EXPECT_EQ(testing_support::CurrentRoom(run), "rm_credits");
  EXPECT_TRUE(run.rig().world().record().progress["ext"].common.gamewin) << "the bonus is won";
  // One run's report per chapter, each a completion, and each chapter's
  // world came up once.
  const std::vector<std::string> reports = run.ReportLines();
  EXPECT_EQ(reports.size(), chapters.size());
  for (const std::string& line : reports) EXPECT_EQ(line.rfind("bot: completed", 0), 0u) << line;
  for (const game::ChapterSpec* chapter : chapters)
    EXPECT_EQ(run.rig().LogCount("-> common.Start('" + chapter->name + "'"), 1) << chapter->name;
}

INSTANTIATE_TEST_SUITE_P(Settings, WholeGameBotRunTest, ::testing::ValuesIn(WholeGameRuns()),
                         [](const ::testing::TestParamInfo<testing_support::BotSettingRow>& info) {
                           return info.param.name;
                         });

}  // namespace

#endif  // HOG_CHEATS
