// Every in-room puzzle of every chapter of the catalogue, and of each test
// chapter with a test row, is won at a window
// from the screen by a case of its chapter's test row, in the room that
// declares it, or the row sets it aside with why; and the row sets aside no
// puzzle it wins or lacks.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/puzzles_without_window_case.h"
#include "support/chapter/window_case_gaps.h"

namespace game {
namespace {

std::vector<testing_support::WindowPuzzle> PuzzleRowCases(const std::string& chapter) {
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter);
  if (!row || !row->window_puzzles) return {};
  return row->window_puzzles();
}

// The game's chapters, and the test chapters whose tests declare a row.
std::vector<testing_support::CatalogueChapter> ChaptersWithRows() {
  std::vector<testing_support::CatalogueChapter> out;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters())
    if (chapter.own_assets.empty() ||
        testing_support::FindChapterTestRow(testing_support::CatalogueChapterName(chapter)))
      out.push_back(chapter);
  return out;
}

class RoomPuzzleWindowCasesTest
    : public ::testing::TestWithParam<testing_support::CatalogueChapter> {};

TEST_P(RoomPuzzleWindowCasesTest, EveryPuzzleOfTheRoomsHasAWindowCase) {
  const ChapterSpec& chapter = *GetParam().spec;
  const std::string name = testing_support::CatalogueChapterName(GetParam());
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(name);
  const testing_support::WindowCaseGaps gaps = testing_support::GapsOfWindowCases(
      testing_support::PuzzlesWithoutWindowCase(chapter, PuzzleRowCases(name)),
      row ? row->puzzles_unread : std::map<std::string, std::string>{});
  EXPECT_TRUE(gaps.missing.empty())
      << name << "'s test row wins none of:" << testing_support::JoinedCaseNames(gaps.missing);
  EXPECT_TRUE(gaps.stale.empty()) << name << "'s test row sets aside puzzles it wins or lacks:"
                                  << testing_support::JoinedCaseNames(gaps.stale);
}

INSTANTIATE_TEST_SUITE_P(
    EveryChapter, RoomPuzzleWindowCasesTest, ::testing::ValuesIn(ChaptersWithRows()),
    [](const ::testing::TestParamInfo<testing_support::CatalogueChapter>& info) {
      return testing_support::CatalogueChapterName(info.param);
    });

// A row that drops one case, or places it in another room, is caught.
TEST(RoomPuzzleWindowCasesCheck, NamesTheCaseARowMisses) {
  const ChapterSpec* chapter = nullptr;
  for (const ChapterSpec* c : testing_support::ChaptersInPlayOrder())
    if (!PuzzleRowCases(c->name).empty()) chapter = c;
  ASSERT_NE(chapter, nullptr) << "no chapter's row lists a puzzle";
  std::vector<testing_support::WindowPuzzle> cases = PuzzleRowCases(chapter->name);
  const std::string dropped = cases.front().room + ": " + cases.front().won;
  std::vector<testing_support::WindowPuzzle> short_row(cases.begin() + 1, cases.end());
  EXPECT_EQ(testing_support::PuzzlesWithoutWindowCase(*chapter, short_row),
            std::vector<std::string>{dropped});
  cases.front().room = "rm_elsewhere";
  EXPECT_EQ(testing_support::PuzzlesWithoutWindowCase(*chapter, cases),
            std::vector<std::string>{dropped});
}

}  // namespace
}  // namespace game
