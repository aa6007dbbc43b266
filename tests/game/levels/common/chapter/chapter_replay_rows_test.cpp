// The replay catalogue the installed game answers: chapter 1's rows, then
// chapter 2's, chapter 3's and the bonus chapter's from their tables, and
// the rows the replay rooms keep in this build, with one trace line for
// each module not built yet.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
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

// The modules of a chapter's table that this build has.
std::vector<std::string> BuiltOf(const ChapterSpec& spec, SceneKind kind) {
  std::vector<std::string> out;
  for (const SceneModuleRow& row : spec.scenes)
    if (row.kind == kind && row.factory) out.push_back(spec.name + "/" + SceneModuleName(row));
  return out;
}

// Whether the replay catalogue lists the module: every mini-game and scene,
// and the rooms the chapter's expedition lists.
bool Listed(const ChapterSpec& spec, const SceneModuleRow& row) {
  if (row.kind != SceneKind::Room || !spec.expedition_rooms) return true;
  const std::vector<std::string>& rooms = *spec.expedition_rooms;
  return std::find(rooms.begin(), rooms.end(), SceneModuleName(row)) != rooms.end();
}

bool Built(const ChapterSpec& spec, const std::string& module) {
  for (const SceneModuleRow& row : spec.scenes)
    if (SceneModuleName(row) == module) return static_cast<bool>(row.factory);
  return false;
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

TEST_F(ChapterReplayRowsTest, ChapterTwosAndThreesRowsFollowChapterOnesAsTheirTablesGiveThem) {
  ASSERT_GE(replays_->Chapters().size(), 2u);
  EXPECT_EQ(replays_->Chapters()[0].folder, "level1");
  const ReplayChapter& two = replays_->Chapters()[1];
  EXPECT_EQ(two.folder, "level2");
  EXPECT_EQ(two.order, 2);
  EXPECT_THAT(Modules(replays_->MiniGames()),
              ElementsAre("level1/mg_mglock", "level1/mg_mgstash", "level1/mg_mgturningmechanism",
                          "level2/mg_mgpharmacistapprentice", "level2/mg_mgrestriction",
                          "level2/mg_mgmovement", "level3/mg_mgsymbolsmovement",
                          "level3/mg_mgpotion", "level3/mg_mgfight3",
                          "levelext/mg_mgmagicopening", "levelext/mg_mgthingsofancestors",
                          "levelext/mg_mgrobertssphere", "levelext/mg_mgagatha"));
  EXPECT_THAT(Modules(replays_->Scenes()),
              ElementsAre("level1/ho_homediumagatha", "level1/ho_hospiritsvictim",
                          "level1/ho_hofamilyhistory", "level2/ho_honest",
                          "level2/ho_hosubmission", "level2/ho_hoancientinscription",
                          "level3/ho_hoplunderersstory", "level3/ho_firstvictim",
                          "level3/ho_hoimmersion", "levelext/ho_hovillagehistory",
                          "levelext/ho_hohappened", "levelext/ho_hosearch",
                          "levelext/ho_hodeathfunnel", "levelext/ho_hoknowledge"));
  EXPECT_THAT(Rooms(two.rooms),
              ElementsAre("2 rm_villagesquare  get_collect2_obj_7",
                          "2 rm_pharmacy  get_collect2_obj_8",
                          "2 rm_theresasroom get_collect_item_2_1 get_collect2_obj_9",
                          "2 rm_forest2  get_collect2_obj_10",
                          "2 rm_crypt2 get_collect_item_2_3 get_collect2_obj_11",
                          "2 rm_treehouse get_collect_item_2_2 get_collect2_obj_12"));
}

// Chapter 3's six rooms in the expedition's order, each with its collectible
// item and puzzle piece once the room is built (its rows give them).
TEST_F(ChapterReplayRowsTest, ChapterThreesRoomsFollowChapterTwosWithTheirCollectibles) {
  ASSERT_GE(replays_->Chapters().size(), 3u);
  const ReplayChapter& three = replays_->Chapters()[2];
  EXPECT_EQ(three.folder, "level3");
  EXPECT_EQ(three.order, 3);
  struct Room {
    const char* module;
    const char* collectibles;
  };
  const std::vector<Room> rooms = {
      {"rm_castlewall", " get_collect2_obj_13"},
      {"rm_plunderershall", "get_collect_item_3_1 get_collect2_obj_16"},
      {"rm_rheasroom", "get_collect_item_3_2 get_collect2_obj_14"},
      {"rm_mediumsroom3", "get_collect_item_3_3 get_collect2_obj_15"},
      {"rm_tower", " get_collect2_obj_17"},
      {"rm_skysquare", " get_collect2_obj_18"},
  };
  std::vector<std::string> want;
  for (const Room& room : rooms)
    want.push_back(std::string("3 ") + room.module + " " +
                   (Built(level3::Level3Spec(), room.module) ? room.collectibles : ""));
  EXPECT_THAT(Rooms(three.rooms), ElementsAreArray(want));
}

// The bonus chapter's cards follow chapter 3's: six of its nine rooms, so
// the expedition holds 24 cards, eight pages of three.
TEST_F(ChapterReplayRowsTest, TheBonusChaptersSixCardsFollowChapterThreesWithTheirCollectibles) {
  ASSERT_EQ(replays_->Chapters().size(), 4u);
  const ReplayChapter& bonus = replays_->Chapters()[3];
  EXPECT_EQ(bonus.folder, "levelext");
  EXPECT_EQ(bonus.order, 4);
  struct Room {
    const char* module;
    const char* collectibles;
  };
  const std::vector<Room> rooms = {
      {"rm_privateroom", " get_collect2_obj_19"},
      {"rm_stashofancestors", "get_collect_item_4_1 get_collect2_obj_20"},
      {"rm_astralground", " get_collect2_obj_21"},
      {"rm_timelessness", "get_collect_item_4_2 get_collect2_obj_22"},
      {"rm_hideout", "get_collect_item_4_3 get_collect2_obj_23"},
      {"rm_brokenastralsquare", " get_collect2_obj_24"},
  };
  std::vector<std::string> want;
  for (const Room& room : rooms)
    want.push_back(std::string("4 ") + room.module + " " +
                   (Built(levelext::LevelextSpec(), room.module) ? room.collectibles : ""));
  EXPECT_THAT(Rooms(bonus.rooms), ElementsAreArray(want));
  EXPECT_EQ(replays_->Rooms().size(), 24u);
}

TEST_F(ChapterReplayRowsTest, TheReplayRoomsKeepOnlyBuiltModulesWithOneTraceForEachOther) {
  platform_.log().Clear();
  const std::vector<std::string> mini_games =
      Modules(ScenesInBuild(replays_->MiniGames(), Context()));
  const std::vector<std::string> scenes = Modules(ScenesInBuild(replays_->Scenes(), Context()));
  const std::vector<ExpeditionRoomRow> rooms = RoomsInBuild(replays_->Rooms(), Context());

  std::vector<std::string> want_games = {"level1/mg_mglock", "level1/mg_mgstash",
                                         "level1/mg_mgturningmechanism"};
  const std::vector<const ChapterSpec*> tables = {&level2::Level2Spec(), &level3::Level3Spec(),
                                                  &levelext::LevelextSpec()};
  std::size_t built_rooms = 0;
  for (const ChapterSpec* spec : tables) {
    for (const std::string& m : BuiltOf(*spec, SceneKind::MiniGame)) want_games.push_back(m);
    for (const SceneModuleRow& row : spec->scenes)
      if (row.kind == SceneKind::Room && row.factory && Listed(*spec, row)) ++built_rooms;
  }
  std::vector<std::string> want_scenes = {"level1/ho_homediumagatha", "level1/ho_hospiritsvictim",
                                          "level1/ho_hofamilyhistory"};
  for (const ChapterSpec* spec : tables)
    for (const std::string& m : BuiltOf(*spec, SceneKind::HiddenObject)) want_scenes.push_back(m);
  EXPECT_THAT(mini_games, ElementsAreArray(want_games));
  EXPECT_THAT(scenes, ElementsAreArray(want_scenes));
  EXPECT_EQ(rooms.size(), 6u + built_rooms);

  for (const ChapterSpec* spec : tables)
    for (const SceneModuleRow& row : spec->scenes) {
      const std::string line =
          "rm_mysteryroom: replay row '" + SceneModuleName(row) + "' left out";
      const int traced = row.factory || !Listed(*spec, row) ? 0 : 1;
      EXPECT_EQ(test_support::CountLogLines(platform_.log(), line), traced) << line;
    }
}

}  // namespace
}  // namespace game
