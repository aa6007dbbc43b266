// Every mini-game of every chapter of the catalogue is won at a window from
// the screen by a case of its chapter's test row, or the row names it with
// why it is not yet; and the row sets aside no game it wins or lacks.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/games_without_window_case.h"

namespace game {
namespace {

std::vector<const ChapterSpec*> ChaptersWithGameRows() {
  std::vector<const ChapterSpec*> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries())
    if (entry.spec) out.push_back(entry.spec);
  return out;
}

std::vector<testing_support::WindowGame> GameRowCases(const std::string& chapter) {
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter);
  if (!row || !row->window_games) return {};
  return row->window_games();
}

std::string JoinedGameModules(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += "\n  " + name;
  return out;
}

class MiniGameWindowCasesTest : public ::testing::TestWithParam<const ChapterSpec*> {};

TEST_P(MiniGameWindowCasesTest, EveryMiniGameHasAWindowCase) {
  const ChapterSpec& chapter = *GetParam();
  const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(chapter.name);
  const std::map<std::string, std::string> none;
  const std::map<std::string, std::string>& unread = row ? row->games_unread : none;
  const std::vector<std::string> without =
      testing_support::GamesWithoutWindowCase(chapter, GameRowCases(chapter.name));
  std::vector<std::string> missing;
  for (const std::string& name : without) {
    if (const auto why = unread.find(name); why != unread.end())
      std::cout << "[ NOTE ] " << name << " is not won from the screen yet: " << why->second
                << "\n";
    else
      missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << chapter.name
                               << "'s test row wins none of:" << JoinedGameModules(missing);
  // A game set aside that has a case since, or that the chapter does not
  // hold, is a note left behind: with it, the case could be dropped unseen.
  std::vector<std::string> stale;
  for (const auto& [name, why] : unread)
    if (std::find(without.begin(), without.end(), name) == without.end()) stale.push_back(name);
  EXPECT_TRUE(stale.empty()) << chapter.name << "'s test row sets aside games it wins or lacks:"
                             << JoinedGameModules(stale);
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, MiniGameWindowCasesTest,
                         ::testing::ValuesIn(ChaptersWithGameRows()),
                         [](const ::testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

// A row that drops a case, names a game of another chapter or gives a case
// no solver is caught.
TEST(MiniGameWindowCasesCheck, NamesTheGameARowMisses) {
  const ChapterSpec* chapter = nullptr;
  for (const ChapterSpec* c : ChaptersWithGameRows())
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

}  // namespace
}  // namespace game
