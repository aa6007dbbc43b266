// The bot in the bonus chapter's pharmacy hall from a player's saved game
// of that stretch, with forced quits to the menu after each action and a
// short step wait: every quit reloads the hall, and its cauldron's uses
// still go through. The touches of the cauldron's close-up open its recipe
// note, which once kept the items from being used there.
#ifdef HOG_CHEATS

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/levelext/levelext_table.h"
#include "support/bot/bot_settings_table.h"
#include "support/bot/chapter_bot_setup.h"
#include "support/chapter/saved_game.h"

namespace {

using testing_support::BotRun;
using testing_support::ChapterRig;

struct ReloadCase {
  const char* name;
  // The rows before this one are done, as the player saved them.
  std::size_t done_rows;
  std::map<std::string, std::string> settings;
};

// The hall's last cauldron use: every ingredient before it went in.
constexpr const char* kLastUse = "use_marauderprints";

class LevelextBotRunAfterReloadTest : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(LevelextBotRunAfterReloadTest, TheCauldronsUsesGoThroughAfterEveryReload) {
  const ReloadCase& c = GetParam();
  const game::ChapterSpec& spec = game::levelext::LevelextSpec();
  testing_support::BotRunSetup setup = testing_support::ChapterBotSetup({.spec = &spec});
  for (const auto& [name, value] : c.settings) setup.settings[name] = value;
  testing_support::ApplyBotSettingRow(setup, {.name = "menu", .menu = true});
  setup.start_record = [&spec, rows = c.done_rows](ChapterRig& rig) {
    const std::vector<game::ProgressRow> table = testing_support::ChapterRows(rig);
    return testing_support::SavedGameOf(
        spec, "rm_pharmacyhall",
        testing_support::DoneAt(table, {.room = "rm_pharmacyhall", .before = rows}));
  };
  BotRun run(std::move(setup));
  std::optional<std::string> report = run.Play(0.0);
  for (int slice = 0; slice < 7200 && !report && !run.rig().IsDone(kLastUse); ++slice)
    report = run.Continue(BotRun::kSlice);
  EXPECT_TRUE(run.rig().IsDone(kLastUse)) << report.value_or("no report");
  for (const char* use : {"use_medicaltweezers", "use_livingherbs", "use_bloodhoundsclaw"})
    EXPECT_TRUE(run.rig().IsDone(use)) << use;
  ASSERT_NE(run.Bot(), nullptr);
  EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
  for (const char* fault : {"is not set", "no object '", "has no progress entry"})
    EXPECT_EQ(run.rig().LogCount(fault), 0) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LevelextBotRunAfterReloadTest,
    ::testing::Values(ReloadCase{"the private room's first visit next", 56, {{"force_quit", "1"}}},
                      ReloadCase{"the living herbs' use near", 75, {{"force_quit", "1"}}},
                      ReloadCase{"the private room's first visit next, a short step wait",
                                 56,
                                 {{"step_wait_time", "0.3"}}}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) {
      std::string name;
      for (const char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

}  // namespace

#endif  // HOG_CHEATS
