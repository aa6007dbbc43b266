// Every in-room puzzle of every chapter of the catalogue is won at a window
// from the screen by a case of its chapter's test row, in the room that
// declares it.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/puzzles_without_window_case.h"

namespace game {
namespace {

std::vector<const ChapterSpec*> ChaptersWithPuzzleRows() {
  std::vector<const ChapterSpec*> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries())
    if (entry.spec) out.push_back(entry.spec);
  return out;
}

std::vector<testing_support::WindowPuzzle> PuzzleRowCases(const std::string& chapter) {
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter);
  if (!row || !row->window_puzzles) return {};
  return row->window_puzzles();
}

std::string JoinedPuzzleNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += "\n  " + name;
  return out;
}

class RoomPuzzleWindowCasesTest : public ::testing::TestWithParam<const ChapterSpec*> {};

TEST_P(RoomPuzzleWindowCasesTest, EveryPuzzleOfTheRoomsHasAWindowCase) {
  const ChapterSpec& chapter = *GetParam();
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter.name);
  const std::map<std::string, std::string> none;
  const std::map<std::string, std::string>& unread = row ? row->puzzles_unread : none;
  std::vector<std::string> missing;
  for (const std::string& name :
       testing_support::PuzzlesWithoutWindowCase(chapter, PuzzleRowCases(chapter.name))) {
    if (const auto why = unread.find(name); why != unread.end())
      std::cout << "[ NOTE ] " << name << " is not won from the screen yet: " << why->second
                << "\n";
    else
      missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << chapter.name
                               << "'s test row wins none of:" << JoinedPuzzleNames(missing);
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, RoomPuzzleWindowCasesTest,
                         ::testing::ValuesIn(ChaptersWithPuzzleRows()),
                         [](const ::testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

// A row that drops one case, or places it in another room, is caught.
TEST(RoomPuzzleWindowCasesCheck, NamesTheCaseARowMisses) {
  const ChapterSpec* chapter = nullptr;
  for (const ChapterSpec* c : ChaptersWithPuzzleRows())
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
