// Chapter 3 played as a player plays it, from the castle wall as chapter
// 2's end leaves it to the credits, by the player's input and the clock
// only: every hint checked before each step, input free after it, no fault
// in the log, and four reloads compared on the way. The credits record the
// won story, their exit opens the menu world, and the menu announces the
// bonus once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/play/visit_01_castlewall.h"
#include "game/levels/level3/play/visit_02_hall_to_symbol_ring.h"
#include "game/levels/level3/play/visit_03_rheasroom_runes_to_flute.h"
#include "game/levels/level3/play/visit_04_hall_search_to_door.h"
#include "game/levels/level3/play/visit_05_mediumsroom_to_rheas_ball.h"
#include "game/levels/level3/play/visit_06_rheasroom_potion.h"
#include "game/levels/level3/play/visit_07_mediumsroom_army_to_crumble.h"
#include "game/levels/level3/play/visit_08_tower_to_staircase.h"
#include "game/levels/level3/play/visit_09_skysquare_clock_to_tree.h"
#include "game/levels/level3/play/visit_10_tower_heart_to_fastening.h"
#include "game/levels/level3/play/visit_11_skysquare_theresa_to_outro.h"
#include "game/levels/menu/menu_modules.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "support/play/play_reload_compare.h"
#include "support/chapter/saved_game.h"
#include "support/chapter/story_won_record.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  namespace visits = testing_support::level3_visits;
  return testing_support::Joined(
      {visits::Visit01CastleWall(), visits::Visit02HallToSymbolRing(),
       visits::Visit03RheasRoomRunesToFlute(), visits::Visit04HallSearchToDoor(),
       visits::Visit05MediumsRoomToRheasBall(), visits::Visit06RheasRoomPotion(),
       visits::Visit07MediumsRoomArmyToCrumble(), visits::Visit08TowerToStaircase(),
       visits::Visit09SkySquareClockToTree(), visits::Visit10TowerHeartToFastening(),
       visits::Visit11SkySquareTheresaToOutro()});
}

// The common message box on screen with the text of this box.
bool MessageShown(PlayRig& rig, const std::string& box) {
  platform::SceneGraph& scene = rig.scene();
  if (scene.ParentName("wnd_dialog_common") != "int_window_hub") return false;
  const platform::Value text = scene.GetParam("txt_dialog_common", "text");
  return text.is_string() && text.get<std::string>().ends_with(box);
}

// The menu world's logos first, then its main menu.
bool WaitForMainMenu(PlayRig& rig) {
  for (double t = 0.0; t < 60.0 && rig.room().GetCurrent() != "rm_menu"; t += 0.5) rig.Wait(0.5);
  rig.Wait(1.0);
  return rig.room().GetCurrent() == "rm_menu";
}

// After the outro: the credits with the won story saved, their quit button
// into the menu world, whose main menu announces the bonus once.
void ExpectTheCreditsAndTheBonus(PlayRig& rig) {
  using game::menu::CreditsRoom;
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_TRUE(rig.world().record().progress["std"].common.gamewin) << "the story is won";
  rig.Wait(6.0);
  ASSERT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Wait(4.0);
  EXPECT_EQ(rig.LogCount("-> common.Start('menu','game')"), 1);
  ASSERT_TRUE(WaitForMainMenu(rig));
  EXPECT_TRUE(MessageShown(rig, "bonusunlock")) << "the bonus is announced";
  const game::ProfileRecord won = rig.Stored();
  EXPECT_TRUE(won.progress.at("std").common.gamewin);
  EXPECT_EQ(won.progress.at("std").common.gamestart, std::optional<bool>(false));
  EXPECT_TRUE(won.bonusunlock.value_or(false));
  // The bonus chapter's play-through starts from the record kept as this.
  const platform::Value left = game::ProfileRecordToValue(won);
  EXPECT_EQ(left, testing_support::StoryWonRecordValue())
      << "the story's won record kept beside the play-through reads now:\n"
      << left.dump(2);
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
  rig.platform().Close();
  rig.Restart();
  // The next run opens the main menu the same way.
  rig.platform().Launch(game::paths::kCommon);
  rig.Run([&] { rig.hubs().common.LevelSwitch("menu", std::string("game")); });
  ASSERT_TRUE(WaitForMainMenu(rig));
  EXPECT_FALSE(MessageShown(rig, "bonusunlock")) << "once only";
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
