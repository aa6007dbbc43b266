/*
 * Filters replay rows by whether the build has a module for them, and checks both what is kept and
 * what is logged. A test registers module paths, fills a catalogue, then passes its lists through
 * the InBuild functions with a context that ties registry, log and room together. A row's path
 * comes from its chapter folder and its name: mg_lock in level1 gives
 * assets/levels/level1/mg_lock/mod_lock.
 */
#include "game/shared/replays/replay_rows_in_build.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/scenes/fixture_replays.h"
#include "support/platform/log_lines.h"

namespace {

struct Registered : platform::Module {};

class RowsInBuild : public ::testing::Test {
 protected:
  void Register(const std::string& path) {
    registry_.Register(path, [] { return std::make_unique<Registered>(); });
  }
  game::RowsInBuildContext Context() {
    return {.registry = registry_, .log = log_, .room = "rm_mysteryroom"};
  }

  platform::Log log_;
  // Built from log_, so log_ has to stay declared above it.
  platform::ModuleRegistry registry_{log_};
};

TEST_F(RowsInBuild, KeepsRegisteredRowsInOrderAndTracesEachMissingOne) {
  Register("assets/levels/level1/mg_lock/mod_lock");
  Register("assets/levels/level1/rm_study/mod_study");
  game::ReplayCatalogue replays;
  testing_support::AddFixtureReplays(replays);
  replays.AddChapter({.order = 2,
                      .folder = "level2",
                      .mini_games = {{"mg_mgmovement", "level2"}},
                      .rooms = {{"rm_pharmacy", 2, "", {"get_collect2_obj_8"}}}});
  // Drops whatever the set-up logged, because the last check counts the whole log.
  log_.Clear();

  const auto scenes = game::ScenesInBuild(replays.MiniGames(), Context());
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].module, "mg_lock");
  EXPECT_TRUE(game::ScenesInBuild(replays.Scenes(), Context()).empty());
  const auto rooms = game::RoomsInBuild(replays.Rooms(), Context());
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].module, "rm_study");

  const std::vector<std::string> left_out = {
      "'mg_mgmovement' left out, no module assets/levels/level2/mg_mgmovement/mod_mgmovement",
      "'ho_desk' left out, no module assets/levels/level1/ho_desk/mod_desk",
      "'rm_hall' left out, no module assets/levels/level1/rm_hall/mod_hall",
      "'rm_pharmacy' left out, no module assets/levels/level2/rm_pharmacy/mod_pharmacy",
  };
  for (const std::string& line : left_out) {
    SCOPED_TRACE(line);
    EXPECT_EQ(test_support::CountLogLines(log_, "rm_mysteryroom: replay row " + line), 1);
  }
  // Four rows are left out and four lines logged in total, so the two kept rows, mg_lock and
  // rm_study, log nothing.
  EXPECT_EQ(log_.Lines().size(), left_out.size());
}

// A bonus-chapter room is looked for in the bonus chapter's folder, which
// the catalogue gives the chapter's rows.
TEST_F(RowsInBuild, BonusChapterRoomsLiveInTheirOwnFolder) {
  Register("assets/levels/levelext/rm_hideout/mod_hideout");
  game::ReplayCatalogue replays;
  ASSERT_TRUE(replays.AddChapter(
      {.order = 4,
       .folder = "levelext",
       .rooms = {{"rm_hideout", 4, "get_collect_item_4_3", {"get_collect2_obj_23"}}}}));
  // The row carries chapter order 4 but is found under levelext: the folder, not the number,
  // builds the path.
  EXPECT_EQ(game::RoomsInBuild(replays.Rooms(), Context()).size(), 1u);
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
