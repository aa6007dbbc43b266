// The replay catalogue the installed game answers: chapter 1's rows, then
// chapter 2's from its table, and the rows the replay rooms keep in this
// build, with one trace line for each module not built yet.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/replays/replay_rows_in_build.h"
#include "platform/platform.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> Modules(const std::vector<ReplaySceneRow>& rows) {
  std::vector<std::string> out;
  for (const ReplaySceneRow& row : rows) out.push_back(row.folder + "/" + row.module);
  return out;
}

std::vector<std::string> Rooms(const std::vector<ExpeditionRoomRow>& rows) {
  std::vector<std::string> out;
  for (const ExpeditionRoomRow& row : rows) {
    std::string line = std::to_string(row.level) + " " + row.module + " " + row.item_event;
    for (const std::string& piece : row.piece_events) line += " " + piece;
    out.push_back(line);
  }
  return out;
}

// The modules of chapter 2's table that this build has.
std::vector<std::string> BuiltLevel2(SceneKind kind) {
  std::vector<std::string> out;
  for (const SceneModuleRow& row : level2::Level2Spec().scenes)
    if (row.kind == kind && row.factory) out.push_back("level2/" + SceneModuleName(row));
  return out;
}

class ChapterReplayRowsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir_;
  platform::Platform platform_{
      testing_support::TestPlatformOptions(dir_, {.assets_root = HOG_SOURCE_ASSETS})};
  std::shared_ptr<ReplayCatalogue> replays_ = InstallGame(platform_);
  RowsInBuildContext Context() {
    return {.registry = platform_.modules(), .log = platform_.log(), .room = "rm_mysteryroom"};
  }
};

TEST_F(ChapterReplayRowsTest, ChapterTwosRowsFollowChapterOnesAsItsTableGivesThem) {
  ASSERT_GE(replays_->Chapters().size(), 2u);
  EXPECT_EQ(replays_->Chapters()[0].folder, "level1");
  const ReplayChapter& two = replays_->Chapters()[1];
  EXPECT_EQ(two.folder, "level2");
  EXPECT_EQ(two.order, 2);
  EXPECT_THAT(Modules(replays_->MiniGames()),
              ElementsAre("level1/mg_mglock", "level1/mg_mgstash", "level1/mg_mgturningmechanism",
                          "level2/mg_mgpharmacistapprentice", "level2/mg_mgrestriction",
                          "level2/mg_mgmovement"));
  EXPECT_THAT(Modules(replays_->Scenes()),
              ElementsAre("level1/ho_homediumagatha", "level1/ho_hospiritsvictim",
                          "level1/ho_hofamilyhistory", "level2/ho_honest",
                          "level2/ho_hosubmission", "level2/ho_hoancientinscription"));
  EXPECT_THAT(Rooms(two.rooms),
              ElementsAre("2 rm_villagesquare  get_collect2_obj_7",
                          "2 rm_pharmacy  get_collect2_obj_8",
                          "2 rm_theresasroom get_collect_item_2_1 get_collect2_obj_9",
                          "2 rm_forest2  get_collect2_obj_10",
                          "2 rm_crypt2 get_collect_item_2_3 get_collect2_obj_11",
                          "2 rm_treehouse get_collect_item_2_2 get_collect2_obj_12"));
}

TEST_F(ChapterReplayRowsTest, TheReplayRoomsKeepOnlyBuiltModulesWithOneTraceForEachOther) {
  platform_.log().Clear();
  const std::vector<std::string> mini_games =
      Modules(ScenesInBuild(replays_->MiniGames(), Context()));
  const std::vector<std::string> scenes = Modules(ScenesInBuild(replays_->Scenes(), Context()));
  const std::vector<ExpeditionRoomRow> rooms = RoomsInBuild(replays_->Rooms(), Context());

  std::vector<std::string> want_games = {"level1/mg_mglock", "level1/mg_mgstash",
                                         "level1/mg_mgturningmechanism"};
  for (const std::string& m : BuiltLevel2(SceneKind::MiniGame)) want_games.push_back(m);
  std::vector<std::string> want_scenes = {"level1/ho_homediumagatha", "level1/ho_hospiritsvictim",
                                          "level1/ho_hofamilyhistory"};
  for (const std::string& m : BuiltLevel2(SceneKind::HiddenObject)) want_scenes.push_back(m);
  EXPECT_THAT(mini_games, ElementsAreArray(want_games));
  EXPECT_THAT(scenes, ElementsAreArray(want_scenes));
  EXPECT_EQ(rooms.size(), 6u + BuiltLevel2(SceneKind::Room).size());

  for (const SceneModuleRow& row : level2::Level2Spec().scenes) {
    const std::string line = "rm_mysteryroom: replay row '" + SceneModuleName(row) + "' left out";
    EXPECT_EQ(test_support::CountLogLines(platform_.log(), line), row.factory ? 0 : 1) << line;
  }
}

}  // namespace
}  // namespace game
