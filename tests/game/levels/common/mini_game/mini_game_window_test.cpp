// Every mini-game of the catalogue that its chapter's test row gives a
// window case, won at a real window by a player who only reads the screen:
// walked into from a saved game, played by its solver with SDL events, its
// win done and, for a game that does not stay open, the player back in the
// room that holds its gate.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "support/chapter/chapter_test_row.h"
#include "support/scenes/mini_game_rig.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_hand.h"
#include "support/window/window_play_steps.h"

namespace game {
namespace {

struct CatalogueWindowGame {
  std::string chapter;
  testing_support::WindowGame game;
};

// For gtest's messages: the chapter and the game.
void PrintTo(const CatalogueWindowGame& c, std::ostream* out) {
  *out << c.chapter << " " << c.game.game;
}

std::vector<CatalogueWindowGame> CatalogueWindowGames() {
  std::vector<CatalogueWindowGame> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries()) {
    const testing_support::ChapterTestRow* row = testing_support::FindChapterTestRow(entry.name);
    if (!entry.spec || !row || !row->window_games) continue;
    for (testing_support::WindowGame& played : row->window_games())
      out.push_back({entry.name, std::move(played)});
  }
  return out;
}

class MiniGameWindowTest : public testing_support::GameWindowFixture,
                           public ::testing::WithParamInterface<CatalogueWindowGame> {
 protected:
  // Into the game as the case says. Call with ASSERT_NO_FATAL_FAILURE.
  void WalkIn(const std::string& chapter, const testing_support::WindowGame& played,
              const MiniGameRecord& record) {
    if (!played.steps) {
      ASSERT_NO_FATAL_FAILURE(
          WalkIntoSavedGame({chapter, MiniGameWinEvent(record), record.owner_room,
                             MiniGameEntryGate(record), MiniGameRoot(record)}));
      return;
    }
    ASSERT_TRUE(testing_support::StartSavedChapter(*p, chapter, played.before, record.owner_room));
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == record.owner_room; }, 30.0)) << Room();
    player->Wait(2.0);
    testing_support::WindowPlaySteps steps(*p, *player);
    ASSERT_EQ(steps.Run(played.steps()), "");
  }
};

TEST_P(MiniGameWindowTest, IsWonFromWhatTheScreenShows) {
  const auto& [chapter, played] = GetParam();
  const std::optional<MiniGameRecord> record = testing_support::MiniGameRecordOf(played.game);
  ASSERT_TRUE(record) << played.game << " is no mini-game of the catalogue";
  ASSERT_TRUE(played.solve) << played.game << "'s case has no solver";
  const std::string win = MiniGameWinEvent(*record);
  ASSERT_NO_FATAL_FAILURE(OpenWindow());
  ASSERT_NO_FATAL_FAILURE(WalkIn(chapter, played, *record));

  ASSERT_NE(World(), nullptr);
  if (played.seed) p->random().Seed(*played.seed);
  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(played.solve(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(win); }, 15.0)) << win;
  if (!record->stays_open) {
    EXPECT_TRUE(player->WaitUntil([&] { return Room() == record->owner_room; }, 15.0)) << Room();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, MiniGameWindowTest,
                         ::testing::ValuesIn(CatalogueWindowGames()),
                         [](const ::testing::TestParamInfo<CatalogueWindowGame>& info) {
                           return info.param.game.game;
                         });

}  // namespace
}  // namespace game
