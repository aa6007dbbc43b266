// The achievements counted over a whole story's content through the real
// counters, in the game and in each test chapter's own story: every game of
// its chapters won without the skip, every scene without the hint, every
// piece and every item their walkthroughs pick up, each award earned by the
// win or the pickup that reaches its threshold and not before; in the game's
// own story the last thresholds need every chapter.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/services/achievements.h"
#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/chapter/catalogue_stories.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using platform::Value;
using testing_support::CatalogueStory;
using testing_support::RunsWorld;

// The awards of a counter, by their thresholds.
std::vector<AchievementRow> AwardsOf(std::string_view counter) {
  std::vector<AchievementRow> out;
  for (const AchievementRow& row : Achievements::kTable)
    if (row.counter == counter) out.push_back(row);
  return out;
}

class AchievementsWholeGameTest : public testing::TestWithParam<CatalogueStory> {
 protected:
  testing_support::ChapterTables Story() {
    return testing_support::PlayOrderOf(*GetParam().chapters);
  }
  int Done(std::string_view name) {
    const Value& record = *w.record().achievements;
    const std::string key(name);
    return record.contains(key) ? record[key].value("done", 0) : 0;
  }
  int Count(const char* counter) {
    const Value& counts = (*w.record().achievements)["count"];
    return counts.contains(counter) ? counts[counter].get<int>() : 0;
  }
  // The awards' queue hands one name every half second.
  void Settle() { w.platform().Advance(12.0); }
  void Start(const std::string& type, const std::string& event) { w.Play({event.c_str()}, type); }
  // After the `counted`th of `total`: each award of the counter is done just
  // when its threshold is reached; in the game's own story the last one
  // needs all of them.
  void ExpectAwards(std::string_view counter, std::size_t counted, std::size_t total) {
    const std::vector<AchievementRow> awards = AwardsOf(counter);
    ASSERT_FALSE(awards.empty()) << counter;
    for (const AchievementRow& award : awards)
      EXPECT_EQ(Done(award.name), static_cast<int>(counted) >= award.threshold ? 1 : 0)
          << award.name << " after " << counted;
    if (!GetParam().test_chapter && counted == total) {
      EXPECT_EQ(awards.back().threshold, static_cast<int>(total)) << counter;
    }
  }

  RunsWorld w;
};

TEST_P(AchievementsWholeGameTest, EachGameAndSceneWonReachesTheAwardsOfItsCount) {
  std::vector<std::pair<std::string, std::string>> games, scenes;
  for (const ChapterSpec* chapter : Story()) {
    const ReplayChapter rows = ReplayRowsOf(*chapter, 1);
    for (const ReplaySceneRow& row : rows.mini_games)
      games.emplace_back(chapter->progress_type, row.module);
    for (const ReplaySceneRow& row : rows.scenes)
      scenes.emplace_back(chapter->progress_type, row.module);
  }
  ASSERT_FALSE(games.empty());
  ASSERT_FALSE(scenes.empty());
  for (std::size_t k = 0; k < games.size(); ++k) {
    const auto& [type, module] = games[k];
    SCOPED_TRACE(module);
    const std::string game = module.substr(3);
    Start(type, "win_" + game);
    w.hubs().common_impl.PassingMgStart(game);
    w.platform().Advance(90.0);
    w.hubs().common_impl.PassingMgWin(game);
    Settle();
    ExpectAwards("win_mg", k + 1, games.size());
  }
  for (std::size_t k = 0; k < scenes.size(); ++k) {
    const auto& [type, module] = scenes[k];
    SCOPED_TRACE(module);
    Start(type, "win_" + module.substr(3));
    w.hubs().common_impl.PassingHoStart(module);
    w.platform().Advance(200.0);
    w.hubs().common_impl.PassingHoWin(module);
    Settle();
    ExpectAwards("win_ho", k + 1, scenes.size());
  }
  EXPECT_EQ(Count("win_mg"), static_cast<int>(games.size()));
  EXPECT_EQ(Count("win_ho"), static_cast<int>(scenes.size()));
}

TEST_P(AchievementsWholeGameTest, ThePiecesAndItemsTheWalkthroughsPickUpReachTheirAwards) {
  std::vector<std::pair<std::string, int>> pieces;
  std::vector<std::pair<std::string, std::string>> items;
  bool declared = false;
  for (const ChapterSpec* chapter : Story()) {
    const testing_support::ChapterTestRow* row = testing_support::RowIn(GetParam(), *chapter);
    if (row) {
      for (const testing_support::ExpeditionCard& card : row->menu.expedition_cards)
        declared = declared || !card.piece.empty() || !card.item.empty();
    }
    for (const std::string& event : testing_support::WalkthroughEvents(*chapter)) {
      if (event.starts_with(testing_support::kPiecePrefix))
        pieces.emplace_back(
            chapter->progress_type,
            std::stoi(event.substr(std::string(testing_support::kPiecePrefix).size())));
      if (event.starts_with(testing_support::kItemPrefix))
        items.emplace_back(chapter->progress_type, event);
    }
  }
  if (!declared) GTEST_SKIP() << "the story's rows declare no collectible on any card";
  ASSERT_FALSE(pieces.empty());
  ASSERT_FALSE(items.empty());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const auto& [type, number] = pieces[k];
    SCOPED_TRACE(number);
    Start(type, std::string(testing_support::kPiecePrefix) + std::to_string(number));
    w.hubs().common_impl.GetCollect2(number, {});
    Settle();
    ExpectAwards("get_collect2", k + 1, pieces.size());
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto& [type, event] = items[k];
    SCOPED_TRACE(event);
    Start(type, event);
    w.hubs().common_impl.GetCollectItem(event);
    Settle();
    ExpectAwards("get_collect", k + 1, items.size());
  }
  EXPECT_EQ(Count("get_collect2"), static_cast<int>(pieces.size()));
  EXPECT_EQ(Count("get_collect"), static_cast<int>(items.size()));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AchievementsWholeGameTest,
                         testing::ValuesIn(testing_support::CatalogueStories()),
                         [](const testing::TestParamInfo<CatalogueStory>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace game
