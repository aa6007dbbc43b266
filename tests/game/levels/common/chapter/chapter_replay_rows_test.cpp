// The replay catalogue the installed game answers, for the game's own story
// and each test chapter's own: each chapter's rows after the chapter
// before's, from their tables, and the rows the replay rooms keep in this
// build, with one trace line for each module not built yet.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapter_table.h"
#include "game/shared/replays/replay_rows_in_build.h"
#include "platform/platform.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/catalogue_stories.h"
#include "support/menu/expedition_cards.h"
#include "support/menu/replay_plays.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace game {
namespace {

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

using testing_support::CatalogueStory;

// A built chapter of the story and its place there, from 1.
std::vector<testing_support::PlacedChapter> PlacedIn(const CatalogueStory& story) {
  std::vector<testing_support::PlacedChapter> out;
  const auto& entries = story.chapters->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].spec)
      out.push_back({.order = static_cast<int>(i) + 1, .chapter = {.spec = entries[i].spec}});
  return out;
}

// The game installed with one story: the game's own on its assets, or a
// test chapter's own on its own.
class StoryInstall {
 public:
  explicit StoryInstall(CatalogueStory story) : story_(std::move(story)) {}

 protected:
  CatalogueStory story_;
  testing_support::TempDir dir_;
  platform::Platform platform_{testing_support::TestPlatformOptions(
      dir_, {.assets_root = testing_support::AssetsOf(dir_, story_)})};
  std::shared_ptr<ReplayCatalogue> replays_ = InstallGame(platform_, {.chapters = story_.chapters});
  RowsInBuildContext Context() {
    return {.registry = platform_.modules(), .log = platform_.log(), .room = "rm_mysteryroom"};
  }
};

class ChapterReplayRowsTest : public StoryInstall, public ::testing::TestWithParam<CatalogueStory> {
 protected:
  ChapterReplayRowsTest() : StoryInstall(GetParam()) {}
};

// The story's built chapters, each at its place, with their games and
// scenes in the order of their tables, chapter after chapter.
TEST_P(ChapterReplayRowsTest, EachChaptersRowsFollowTheChapterBeforeAsItsTableGivesThem) {
  std::vector<std::string> folders, want_games, want_scenes;
  for (const testing_support::PlacedChapter& placed : PlacedIn(story_)) {
    const ChapterSpec& spec = *placed.chapter.spec;
    folders.push_back(std::to_string(placed.order) + " " + spec.name);
    for (const SceneModuleRow& row : spec.scenes) {
      if (row.kind == SceneKind::MiniGame)
        want_games.push_back(spec.name + "/" + SceneModuleName(row));
      if (row.kind == SceneKind::HiddenObject)
        want_scenes.push_back(spec.name + "/" + SceneModuleName(row));
    }
  }
  std::vector<std::string> chapters;
  for (const ReplayChapter& chapter : replays_->Chapters())
    chapters.push_back(std::to_string(chapter.order) + " " + chapter.folder);
  EXPECT_THAT(chapters, ElementsAreArray(folders));
  EXPECT_THAT(Modules(replays_->MiniGames()), ElementsAreArray(want_games));
  EXPECT_THAT(Modules(replays_->Scenes()), ElementsAreArray(want_scenes));
}

// The expedition holds every chapter's cards, in the story's order.
TEST_P(ChapterReplayRowsTest, TheExpeditionHoldsEveryChaptersCards) {
  std::size_t cards = 0;
  for (const game::ChapterSpec* spec : testing_support::PlayOrderOf(*story_.chapters))
    cards += testing_support::ExpeditionRoomsOf(*spec).size();
  EXPECT_EQ(replays_->Rooms().size(), cards);
  std::vector<std::string> folders;
  for (const ExpeditionRoomRow& room : replays_->Rooms())
    if (folders.empty() || folders.back() != room.folder) folders.push_back(room.folder);
  std::vector<std::string> want;
  for (const game::ChapterSpec* spec : testing_support::PlayOrderOf(*story_.chapters))
    if (!testing_support::ExpeditionRoomsOf(*spec).empty()) want.push_back(spec->name);
  EXPECT_THAT(folders, ElementsAreArray(want));
}

// A chapter of a story at its place there.
struct StoryPlace {
  CatalogueStory story;
  testing_support::PlacedChapter placed;
};

// For gtest's messages: the story and the chapter.
void PrintTo(const StoryPlace& at, std::ostream* out) {
  *out << at.story.name << ": " << at.placed.chapter.Name();
}

std::vector<StoryPlace> StoryPlaces() {
  std::vector<StoryPlace> out;
  for (const CatalogueStory& story : testing_support::CatalogueStories())
    for (const testing_support::PlacedChapter& placed : PlacedIn(story))
      if (!story.test_chapter || placed.chapter.spec == story.test_chapter)
        out.push_back({story, placed});
  return out;
}

class ChapterCardsTest : public StoryInstall, public ::testing::TestWithParam<StoryPlace> {
 protected:
  ChapterCardsTest() : StoryInstall(GetParam().story) {}
};

// A chapter's rooms in the expedition's order, each with its collectible
// item and puzzle piece once the room is built, as its test row knows them.
TEST_P(ChapterCardsTest, TheChaptersRoomsStandAtItsPlaceWithTheirCollectibles) {
  const testing_support::PlacedChapter& placed = GetParam().placed;
  const ChapterSpec& spec = *placed.chapter.spec;
  const std::vector<std::string> modules = testing_support::ExpeditionRoomsOf(spec);
  const testing_support::ChapterMenuRow& row = testing_support::MenuRowOf(spec);
  ASSERT_EQ(row.expedition_cards.size(), modules.size()) << "the row declares every card";
  std::vector<std::string> want;
  for (std::size_t k = 0; k < modules.size(); ++k) {
    const testing_support::ExpeditionCard& card = row.expedition_cards[k];
    EXPECT_EQ(card.room, modules[k]);
    std::string line = std::to_string(placed.order) + " " + card.room + " ";
    if (Built(spec, card.room)) line += card.item + (card.piece.empty() ? "" : " " + card.piece);
    want.push_back(line);
  }
  const auto& chapters = replays_->Chapters();
  const auto at = std::find_if(chapters.begin(), chapters.end(),
                               [&](const ReplayChapter& c) { return c.folder == spec.name; });
  ASSERT_NE(at, chapters.end());
  EXPECT_EQ(at->order, placed.order);
  EXPECT_THAT(Rooms(at->rooms), ElementsAreArray(want));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterCardsTest, ::testing::ValuesIn(StoryPlaces()),
                         [](const ::testing::TestParamInfo<StoryPlace>& info) {
                           return info.param.placed.chapter.Name();
                         });

TEST_P(ChapterReplayRowsTest, TheReplayRoomsKeepOnlyBuiltModulesWithOneTraceForEachOther) {
  platform_.log().Clear();
  const std::vector<std::string> mini_games =
      Modules(ScenesInBuild(replays_->MiniGames(), Context()));
  const std::vector<std::string> scenes = Modules(ScenesInBuild(replays_->Scenes(), Context()));
  const std::vector<ExpeditionRoomRow> rooms = RoomsInBuild(replays_->Rooms(), Context());

  std::vector<std::string> want_games, want_scenes;
  const std::vector<const ChapterSpec*> tables = testing_support::PlayOrderOf(*story_.chapters);
  std::size_t built_rooms = 0;
  for (const ChapterSpec* spec : tables) {
    for (const std::string& m : BuiltOf(*spec, SceneKind::MiniGame)) want_games.push_back(m);
    for (const std::string& m : BuiltOf(*spec, SceneKind::HiddenObject)) want_scenes.push_back(m);
    for (const SceneModuleRow& row : spec->scenes)
      if (row.kind == SceneKind::Room && row.factory && Listed(*spec, row)) ++built_rooms;
  }
  EXPECT_THAT(mini_games, ElementsAreArray(want_games));
  EXPECT_THAT(scenes, ElementsAreArray(want_scenes));
  EXPECT_EQ(rooms.size(), built_rooms);

  for (const ChapterSpec* spec : tables)
    for (const SceneModuleRow& row : spec->scenes) {
      const std::string line = "rm_mysteryroom: replay row '" + SceneModuleName(row) + "' left out";
      const int traced = row.factory || !Listed(*spec, row) ? 0 : 1;
      EXPECT_EQ(test_support::CountLogLines(platform_.log(), line), traced) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, ChapterReplayRowsTest,
                         ::testing::ValuesIn(testing_support::CatalogueStories()),
                         [](const ::testing::TestParamInfo<CatalogueStory>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace game
