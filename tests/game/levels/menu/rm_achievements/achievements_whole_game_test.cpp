// The achievements whose last thresholds need every chapter, reached by the
// whole game's content through the real counters: every game of the
// catalogue's chapters won without the skip, every scene without the hint, every piece
// and every item their walkthroughs pick up, each award earned by the last
// of its kind and not before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using platform::Value;
using testing_support::RunsWorld;

struct Chapter {
  const ChapterSpec* spec;
  const char* type;
};

std::vector<Chapter> WholeGame() {
  std::vector<Chapter> chapters;
  for (const ChapterSpec* spec : testing_support::WholeGameChapters())
    chapters.push_back({spec, spec->progress_type.c_str()});
  return chapters;
}

class AchievementsWholeGameTest : public testing::Test {
 protected:
  int Done(const char* name) {
    const Value& record = *w.record().achievements;
    return record.contains(name) ? record[name].value("done", 0) : 0;
  }
  int Count(const char* counter) {
    const Value& counts = (*w.record().achievements)["count"];
    return counts.contains(counter) ? counts[counter].get<int>() : 0;
  }
  // The awards' queue hands one name every half second.
  void Settle() { w.platform().Advance(12.0); }
  void Start(const std::string& type, const std::string& event) { w.Play({event.c_str()}, type); }

  RunsWorld w;
};

TEST_F(AchievementsWholeGameTest, TheLastGameAndTheLastSceneOfTheWholeGameReachTheirAwards) {
  std::vector<std::pair<std::string, std::string>> games, scenes;
  for (const Chapter& chapter : WholeGame()) {
    const ReplayChapter rows = ReplayRowsOf(*chapter.spec, 1);
    for (const ReplaySceneRow& row : rows.mini_games) games.emplace_back(chapter.type, row.module);
    for (const ReplaySceneRow& row : rows.scenes) scenes.emplace_back(chapter.type, row.module);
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
    EXPECT_EQ(Done("not_skip_mg_4"), k + 1 == games.size() ? 1 : 0);
  }
  for (std::size_t k = 0; k < scenes.size(); ++k) {
    const auto& [type, module] = scenes[k];
    SCOPED_TRACE(module);
    Start(type, "win_" + module.substr(3));
    w.hubs().common_impl.PassingHoStart(module);
    w.platform().Advance(200.0);
    w.hubs().common_impl.PassingHoWin(module);
    Settle();
    EXPECT_EQ(Done("not_hint_ho_4"), k + 1 == scenes.size() ? 1 : 0);
  }
  EXPECT_EQ(Count("win_mg"), static_cast<int>(games.size()));
  EXPECT_EQ(Count("win_ho"), static_cast<int>(scenes.size()));
  for (const char* award : {"not_skip_mg_0", "not_skip_mg_1", "not_skip_mg_2", "not_skip_mg_3",
                            "not_hint_ho_0", "not_hint_ho_1", "not_hint_ho_2", "not_hint_ho_3"})
    EXPECT_EQ(Done(award), 1) << award;
}

TEST_F(AchievementsWholeGameTest, ThePiecesAndItemsTheWalkthroughsPickUpReachTheirAwards) {
  std::vector<std::pair<std::string, int>> pieces;
  std::vector<std::pair<std::string, std::string>> items;
  for (const Chapter& chapter : WholeGame())
    for (const std::string& event : testing_support::WalkthroughEvents(chapter.spec->name)) {
      if (event.starts_with(testing_support::kPiecePrefix))
        pieces.emplace_back(
            chapter.type,
            std::stoi(event.substr(std::string(testing_support::kPiecePrefix).size())));
      if (event.starts_with(testing_support::kItemPrefix)) items.emplace_back(chapter.type, event);
    }
  ASSERT_FALSE(pieces.empty());
  ASSERT_FALSE(items.empty());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const auto& [type, number] = pieces[k];
    Start(type, std::string(testing_support::kPiecePrefix) + std::to_string(number));
    w.hubs().common_impl.GetCollect2(number, {});
    Settle();
    EXPECT_EQ(Done("get_collect2_2"), k + 1 == pieces.size() ? 1 : 0) << number;
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto& [type, event] = items[k];
    Start(type, event);
    w.hubs().common_impl.GetCollectItem(event);
    Settle();
    EXPECT_EQ(Done("get_collect_2"), k + 1 == items.size() ? 1 : 0) << event;
  }
  EXPECT_EQ(Count("get_collect2"), static_cast<int>(pieces.size()));
  EXPECT_EQ(Count("get_collect"), static_cast<int>(items.size()));
}

}  // namespace
}  // namespace game
