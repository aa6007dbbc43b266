// The bot's alternate event order of each chapter held to the walkthrough's
// own rule: every event after everything it waits for, every row in it.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/cheater/bot/alternate_order.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/bot/event_order_faults.h"
#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CatalogueChapter;
using testing_support::EventOrderFaults;

// The temporary folder is local: it stands until Read has finished and goes when the table is
// returned by value.
WalkthroughTable TableOf(const CatalogueChapter& chapter) {
  testing_support::TempDir dir;
  return testing_support::WalkthroughReader().Read(testing_support::AssetsOf(dir, chapter),
                                                   WalkthroughFileOf(chapter.Name()));
}

// The builder's trace lines go to traces if the caller gives a list, and are dropped if it is
// null.
std::vector<std::string> AlternateOrder(const WalkthroughTable& table,
                                        std::vector<std::string>* traces = nullptr) {
  return bot::BuildAlternateOrder(table.rows, [traces](const std::string& line) {
    if (traces) traces->push_back(line);
  });
}

class ChapterAlternateOrderTest : public ::testing::TestWithParam<CatalogueChapter> {};

TEST_P(ChapterAlternateOrderTest, EveryEventComesAfterItsPrerequisites) {
  const WalkthroughTable table = TableOf(GetParam());
  // An empty table would give an empty order, and the checks below would pass without testing
  // anything.
  ASSERT_FALSE(table.rows.empty());
  std::vector<std::string> traces;
  const std::vector<std::string> order = AlternateOrder(table, &traces);
  EXPECT_THAT(EventOrderFaults(table.rows, order), IsEmpty());
  // A row played twice would still leave no row out; the equal count rules it out.
  EXPECT_EQ(order.size(), table.rows.size());
  EXPECT_THAT(traces, IsEmpty());
}

// The check refuses an order that plays a use before its item's pick-up, or
// leaves a row out; chapter 2's use of the soul-summoning spell is the case.
TEST(ChapterAlternateOrderRulesTest, AnOrderWithARowBeforeItsPrerequisiteIsRefused) {
  // Picks the level2 entry whose label is empty. If there is none, the empty table returned fails
  // the next assertion.
  const WalkthroughTable level2 = [] {
    for (const CatalogueChapter& c : testing_support::CatalogueChapters())
      if (c.label.empty() && c.Name() == "level2") return TableOf(c);
    return WalkthroughTable{};
  }();
  ASSERT_FALSE(level2.rows.empty());
  const std::vector<std::string> shipped = AlternateOrder(level2);
  // The starting order must be faultless, so that each fault found below comes from the edit made
  // there.
  ASSERT_THAT(EventOrderFaults(level2.rows, shipped), IsEmpty());

  std::vector<std::string> late = shipped;
  auto get = std::find(late.begin(), late.end(), "get_soulsummoning");
  ASSERT_NE(get, late.end());
  late.erase(get);
  // The use is searched for after the erase, which invalidates earlier iterators. The order get,
  // x, use becomes x, use, get.
  late.insert(std::find(late.begin(), late.end(), "use_soulsummoning") + 1, "get_soulsummoning");
  EXPECT_THAT(EventOrderFaults(level2.rows, late),
              ElementsAre("use_soulsummoning <- get_soulsummoning"));

  std::vector<std::string> short_of_one = shipped;
  // Nothing follows the last event, so no other event loses a prerequisite and exactly one fault
  // is expected.
  short_of_one.pop_back();
  EXPECT_THAT(EventOrderFaults(level2.rows, short_of_one),
              ElementsAre(shipped.back() + ": not in the order"));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterAlternateOrderTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           // gtest needs these names to be unique and made of letters, digits and
                           // underscores.
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game
