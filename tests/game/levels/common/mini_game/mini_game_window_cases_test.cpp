// Every mini-game of every chapter of the catalogue is won at a window from
// the screen by a case of its chapter's test row, or the row sets it aside
// with why it is not yet; and the row sets aside no game it wins or lacks.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/games_without_window_case.h"
#include "support/chapter/window_case_gaps.h"

namespace game {
namespace {

std::vector<testing_support::WindowGame> GameRowCases(const std::string& chapter) {
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter);
  if (!row || !row->window_games) return {};
  return row->window_games();
}

class MiniGameWindowCasesTest : public ::testing::TestWithParam<const ChapterSpec*> {};

TEST_P(MiniGameWindowCasesTest, EveryMiniGameHasAWindowCase) {
  const ChapterSpec& chapter = *GetParam();
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter.name);
  const testing_support::WindowCaseGaps gaps = testing_support::GapsOfWindowCases(
      testing_support::GamesWithoutWindowCase(chapter, GameRowCases(chapter.name)),
      row ? row->games_unread : std::map<std::string, std::string>{});
  EXPECT_TRUE(gaps.missing.empty())
      << chapter.name
      << "'s test row wins none of:" << testing_support::JoinedCaseNames(gaps.missing);
  EXPECT_TRUE(gaps.stale.empty()) << chapter.name
                                  << "'s test row sets aside games it wins or lacks:"
                                  << testing_support::JoinedCaseNames(gaps.stale);
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, MiniGameWindowCasesTest,
                         ::testing::ValuesIn(testing_support::ChaptersInPlayOrder()),
                         [](const ::testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

// A row that drops a case, names a game of another chapter or gives a case
// no solver is caught.
TEST(MiniGameWindowCasesCheck, NamesTheGameARowMisses) {
  const ChapterSpec* chapter = nullptr;
  for (const ChapterSpec* c : testing_support::ChaptersInPlayOrder())
    if (!GameRowCases(c->name).empty()) chapter = c;
  ASSERT_NE(chapter, nullptr) << "no chapter's row lists a mini-game";
  std::vector<testing_support::WindowGame> cases = GameRowCases(chapter->name);
  const std::vector<std::string> before = testing_support::GamesWithoutWindowCase(*chapter, cases);
  const std::string dropped = cases.front().game;
  std::vector<testing_support::WindowGame> short_row(cases.begin() + 1, cases.end());
  std::vector<std::string> after = testing_support::GamesWithoutWindowCase(*chapter, short_row);
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_NE(std::find(after.begin(), after.end(), dropped), after.end()) << dropped;

  cases.front().game = "mg_elsewhere";
  EXPECT_EQ(testing_support::GamesWithoutWindowCase(*chapter, cases), after);
  cases.front().game = dropped;
  cases.front().solve = {};
  EXPECT_EQ(testing_support::GamesWithoutWindowCase(*chapter, cases), after);
}

// A game set aside is missed no more, and one set aside beside its case, or
// that the chapter lacks, is a stale note.
TEST(MiniGameWindowCasesCheck, SetsAsideOnlyGamesWithoutACase) {
  const testing_support::WindowCaseGaps gaps =
      testing_support::GapsOfWindowCases({"mg_a", "mg_b"}, {{"mg_a", "why"}, {"mg_won", "why"}});
  EXPECT_EQ(gaps.missing, std::vector<std::string>{"mg_b"});
  EXPECT_EQ(gaps.stale, std::vector<std::string>{"mg_won"});
}

}  // namespace
}  // namespace game
