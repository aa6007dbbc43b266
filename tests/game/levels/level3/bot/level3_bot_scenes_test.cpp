// The bot on each of chapter 3's scenes whose finds are of a kind of their
// own, from a record saved just before the scene: it wins the scene by its
// finds, one drop or click at a time, with no step skip and no complaint.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level3/ho_firstvictim/firstvictim.h"
#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/rm_skysquare/treeoflife_search.h"
#include "support/bot/chapter_bot_setup.h"

namespace {

using testing_support::BotRun;
using testing_support::ChapterRig;

struct SceneCase {
  const char* kind;
  // The first row of the scene's stretch: the rows before it are done.
  const char* from;
  const char* win;
  // Where the record leaves the player.
  const char* room;
  // The finds the scene records on the way to its win.
  std::size_t finds;
};

// Chapter 2's end record with chapter 3's rows before `from` done, the
// player in `room`.
game::ProfileRecord SavedBefore(ChapterRig& rig, const std::string& from, const std::string& room) {
  const game::ChapterSpec& spec = game::level3::Level3Spec();
  game::ProfileRecord record =
      testing_support::ChapterStartRecord(spec).value_or(game::ProfileRecord{});
  game::ProgressSet& set = record.progress[spec.progress_type];
  set.common.chapter = spec.name;
  platform::Platform& p = rig.platform();
  const game::WalkthroughTable table = game::LoadWalkthroughFile(
      p.loader(), p.log(), {rig.AssetsRoot(), game::WalkthroughFileOf(spec.name)});
  for (const game::ProgressRow& row : table.rows) {
    if (row.event == from) break;
    set.events[row.event].done = 1;
    set.events[row.event].start = 1;
  }
  set.common.currentroom = room;
  return record;
}

std::size_t Finds(BotRun& run, const std::string& win) {
  const game::ProgressEntry& entry = run.rig().Entry(win);
  return entry.found && entry.found->is_array() ? entry.found->size() : 0;
}

class Level3BotScenesTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(Level3BotScenesTest, TheBotWinsTheSceneByItsFinds) {
  const SceneCase& c = GetParam();
  SCOPED_TRACE(c.kind);
  testing_support::BotRunSetup setup =
      testing_support::ChapterBotSetup({.spec = &game::level3::Level3Spec()});
  setup.start_record = [from = std::string(c.from), room = std::string(c.room)](ChapterRig& rig) {
    return SavedBefore(rig, from, room);
  };
  BotRun run(std::move(setup));
  std::optional<std::string> report = run.Play(0.0);
  for (int slice = 0; slice < 2400 && !report && !run.rig().IsDone(c.win); ++slice)
    report = run.Continue(BotRun::kSlice);
  EXPECT_TRUE(run.rig().IsDone(c.win)) << report.value_or("no report");
  EXPECT_EQ(Finds(run, c.win), c.finds);
  ASSERT_NE(run.Bot(), nullptr);
  EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
  for (const char* fault : {"is not set", "no object '", "has no progress entry"})
    EXPECT_EQ(run.rig().LogCount(fault), 0) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Level3BotScenesTest,
    ::testing::Values(SceneCase{"the plunderers' dimmed entries", "win_hoplunderersstory",
                                "win_hoplunderersstory", "ho_hoplunderersstory",
                                game::level3::HoHoplunderersstory::kObjects},
                      SceneCase{"the first victim's floating objects", "dlg_neil1",
                                "win_firstvictim", "rm_mediumsroom3",
                                game::level3::HoFirstvictim::Tasks().size()},
                      SceneCase{"the immersion's place behind the enlarged note", "opn_hoimmersion",
                                "win_hoimmersion", "rm_tower",
                                game::level3::HoHoimmersion::Objects().size() + 1},
                      SceneCase{"the tree of life's strip", "win_treeoflife3", "win_treeoflife3",
                                "rm_skysquare", game::level3::TreeOfLifeSearch::kTasks}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.win); });

}  // namespace

#endif  // HOG_CHEATS
