// The bonus chapter played as a player plays it, from the main menu of a
// won story through the extras' door to the credits, by the player's input
// and the clock only: every hint checked before each step, input free after
// it, no fault in the log, and four reloads compared on the way. The credits
// record the won bonus run, their exit opens the menu world, and the menu
// announces the secret rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_menu.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  namespace visits = testing_support::levelext_visits;
  return testing_support::Joined({visits::ExtrasToTheBonusChapter(), visits::LevelextScript()});
}

// After the outro: the credits into the main menu that announces the
// secret rooms, which the player reads.
void ExpectTheCreditsAndTheSecretRooms(PlayRig& rig) {
  testing_support::ExpectTheBonusCreditsIntoTheMenu(rig);
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
}

void PlayThrough(const platform::DeviceProfile& device) {
  PlayRig rig({.device = device, .chapter = testing_support::levelext_visits::LevelextPlaySetup()});
  {
    // The runner's log check lets go of the log before the credits' switch.
    PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
    ASSERT_TRUE(testing_support::levelext_visits::BeginInTheMainMenu(rig));
    testing_support::levelext_visits::SceneHintMisses().clear();
    ASSERT_TRUE(runner.Run(Script()));
    EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
    EXPECT_EQ(testing_support::levelext_visits::SceneHintMisses(), std::vector<std::string>{});
  }
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  ASSERT_FALSE(rows.empty());
  for (const game::ProgressRow& row : rows) EXPECT_TRUE(rig.IsDone(row.event)) << row.event;
  ExpectTheCreditsAndTheSecretRooms(rig);
}

TEST(LevelextPlaythroughTest, TheChapterPlaysThroughByInputOnADesktop) { PlayThrough({}); }

// As `--platform android --device phone`.
TEST(LevelextPlaythroughTest, TheChapterPlaysThroughByInputOnAPhone) {
  PlayThrough(testing_support::PhoneDevice());
}

}  // namespace
