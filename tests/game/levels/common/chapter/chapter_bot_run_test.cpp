// The auto-play bot on every chapter of the catalogue: from the record its
// start finds it plays every room, scene and puzzle of the chapter headless
// up to the switch into the next one, in the walkthrough's order, and in
// each further way the chapter's table names (the hint pressed on every
// step, the alternate order), and under every setting the bot offers.
#ifdef HOG_CHEATS

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot/bot_rig.h"
#include "support/bot/bot_settings_table.h"
#include "support/bot/chapter_bot_setup.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/chapter_play.h"

namespace {

using testing_support::BotRun;
using testing_support::CatalogueChapter;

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

// What the chapter's end leads to, as its table tells it: the next
// chapter's world comes up without the bot (only the clock runs on), or the
// next one's stand-in notes its start at the room.
void ExpectNextChapterStarted(BotRun& run, const CatalogueChapter& chapter) {
  const std::string& room = testing_support::FactsOf(*chapter.spec).bot.next_room;
  if (room.empty()) return;
  const game::ChapterEntry* next = testing_support::NextChapterOf(chapter);
  ASSERT_NE(next, nullptr) << "no chapter after " << chapter.Name();
  if (next->spec && testing_support::WholeChapter(*next->spec)) {
    run.rig().Wait(3.0);
    EXPECT_EQ(next->spec->start_room, room);
    EXPECT_EQ(testing_support::NextChapterEntryFaults(run.rig(), *next->spec),
              std::vector<std::string>{});
    return;
  }
  run.rig().Wait(1.0);
  const std::string start = next->name + ".Start";
  EXPECT_EQ(run.rig().journal().With({start}),
            std::vector<std::string>{start + " " + next->name + " " + room});
}

// One run: a chapter of the catalogue, with one of its variants' settings
// beside its own, or under a row of the bot's settings.
struct ChapterBotRun {
  CatalogueChapter chapter;
  testing_support::BotRunVariant variant = {};
  testing_support::BotSettingRow setting = {};

  std::string Name() const {
    const std::string& extra = variant.name.empty() ? setting.name : variant.name;
    return testing_support::CatalogueChapterName(chapter) + (extra.empty() ? "" : "_" + extra);
  }
};

// For gtest's messages: the case's name.
void PrintTo(const ChapterBotRun& run, std::ostream* out) { *out << run.Name(); }

// Every whole chapter of the catalogue, and each run its table adds.
std::vector<ChapterBotRun> CatalogueRuns() {
  std::vector<ChapterBotRun> runs;
  for (const CatalogueChapter& chapter : testing_support::CatalogueChapters()) {
    if (!testing_support::WholeChapter(*chapter.spec)) continue;
    runs.push_back({chapter});
    for (const testing_support::BotRunVariant& variant :
         testing_support::FactsOf(*chapter.spec).bot.variants)
      runs.push_back({chapter, variant});
    for (const testing_support::BotSettingRow& row : testing_support::BotSettingRowsOfThisBuild())
      runs.push_back({.chapter = chapter, .setting = row});
  }
  return runs;
}

class ChapterBotRunTest : public ::testing::TestWithParam<ChapterBotRun> {};

TEST_P(ChapterBotRunTest, PlaysTheChapterToTheSwitchToTheNextOne) {
  const std::string& unfinished = testing_support::FactsOf(*GetParam().chapter.spec).bot.unfinished;
  if (!unfinished.empty()) GTEST_SKIP() << unfinished;
  testing_support::BotRunSetup setup = testing_support::ChapterBotSetup(GetParam().chapter);
  for (const auto& [name, value] : GetParam().variant.settings) setup.settings[name] = value;
  testing_support::ApplyBotSettingRow(setup, GetParam().setting);
  BotRun run(std::move(setup));
  const std::optional<std::string> report = run.Play(3.0 * 3600.0);
  ExpectCompleted(run, report);
  ExpectNextChapterStarted(run, GetParam().chapter);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterBotRunTest, ::testing::ValuesIn(CatalogueRuns()),
                         [](const ::testing::TestParamInfo<ChapterBotRun>& info) {
                           return info.param.Name();
                         });

}  // namespace

#endif  // HOG_CHEATS
