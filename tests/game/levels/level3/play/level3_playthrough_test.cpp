// Chapter 3 played as a player plays it, from the castle wall as chapter
// 2's end leaves it to the credits, by the player's input and the clock
// only: every hint checked before each step, input free after it, no fault
// in the log, and four reloads compared on the way. The credits record the
// won story, their exit opens the menu world, and the menu announces the
// bonus once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/play/level3_script.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "support/chapter/saved_game.h"
#include "support/chapter/story_won_record.h"
#include "support/play/play_menu.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  return testing_support::level3_visits::Level3Script();
}

// The story's credits into the menu world, whose main menu announces the
// bonus once.
void ExpectTheCreditsAndTheBonus(PlayRig& rig) {
  testing_support::ExpectTheStoryCreditsIntoTheMenu(rig);
  if (::testing::Test::HasFatalFailure()) return;
  // The bonus chapter's play-through starts from the record kept as this,
  // but for the mode: the kept one is the whole game's new player's choice.
  const platform::Value left = game::ProfileRecordToValue(rig.Stored());
  platform::Value kept = testing_support::StoryWonRecordValue();
  if (kept.is_object() && left.contains("gamemode")) kept["gamemode"] = left["gamemode"];
  EXPECT_EQ(left, kept)
      << "the story's won record kept beside the play-through reads now:\n"
      << left.dump(2);
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
  rig.platform().Close();
  rig.Restart();
  // The next run opens the main menu the same way.
  rig.platform().Launch(game::paths::kCommon);
  rig.Run([&] { rig.hubs().common.LevelSwitch("menu", std::string("game")); });
  ASSERT_TRUE(testing_support::WaitForMainMenu(rig));
  EXPECT_FALSE(testing_support::MessageShown(rig, "bonusunlock")) << "once only";
}

// The chapter as its play-through plays it, with the menu's modules: the
// story's end leads through the credits into the menu world.
testing_support::ChapterRigSetup PlaySetup() {
  testing_support::ChapterRigSetup setup =
      testing_support::ChapterPlaySetup(game::level3::Level3Spec());
  setup.content = [chapter = setup.content](platform::ModuleRegistry& registry,
                                            testing_support::ChapterJournal& journal) {
    game::RegisterMenuModules(registry);
    chapter(registry, journal);
  };
  return setup;
}

void PlayThrough(const platform::DeviceProfile& device) {
  PlayRig rig({.device = device, .chapter = PlaySetup()});
  {
    // The runner's log check lets go of the log before the restart below
    // replaces the engine it watches.
    PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
    rig.BeginAtChapterStart();
    ASSERT_TRUE(runner.Run(Script()));
    EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  }
  for (const game::ProgressRow& row : testing_support::ChapterRows(rig))
    EXPECT_TRUE(rig.IsDone(row.event)) << row.event;
  ExpectTheCreditsAndTheBonus(rig);
}

TEST(Level3PlaythroughTest, TheChapterPlaysThroughByInputOnADesktop) { PlayThrough({}); }

// As `--platform android --device phone`.
TEST(Level3PlaythroughTest, TheChapterPlaysThroughByInputOnAPhone) {
  PlayThrough(testing_support::PhoneDevice());
}

}  // namespace
