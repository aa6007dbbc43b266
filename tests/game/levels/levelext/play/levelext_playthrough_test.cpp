// The bonus chapter played as a player plays it, from the main menu of a
// won story through the extras' door to the credits, by the player's input
// and the clock only: every hint checked before each step, input free after
// it, no fault in the log, and four reloads compared on the way. The credits
// record the won bonus run, their exit opens the menu world, and the menu
// announces the secret rooms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "game/levels/levelext/play/visit_01_castlevillage.h"
#include "game/levels/levelext/play/visit_02_pharmacyhall.h"
#include "game/levels/levelext/play/visit_03_privateroom.h"
#include "game/levels/levelext/play/visit_04_pharmacyhall.h"
#include "game/levels/levelext/play/visit_05_privateroom.h"
#include "game/levels/levelext/play/visit_06_stashofancestors.h"
#include "game/levels/levelext/play/visit_07_armory.h"
#include "game/levels/levelext/play/visit_08_stashofancestors.h"
#include "game/levels/levelext/play/visit_09_armory.h"
#include "game/levels/levelext/play/visit_10_astralground.h"
#include "game/levels/levelext/play/visit_11_timelessness.h"
#include "game/levels/levelext/play/visit_12_hideout.h"
#include "game/levels/levelext/play/visit_13_timelessness.h"
#include "game/levels/levelext/play/visit_14_hideout.h"
#include "game/levels/levelext/play/visit_15_brokenastralsquare.h"
#include "game/levels/levelext/play/visit_16_hideout.h"
#include "game/levels/levelext/play/visit_17_brokenastralsquare.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  namespace visits = testing_support::levelext_visits;
  return testing_support::Joined(
      {visits::ExtrasToTheBonusChapter(), visits::Visit01CastleVillage(),
       visits::Visit02PharmacyHall(), visits::Visit03PrivateRoom(), visits::Visit04PharmacyHall(),
       visits::Visit05PrivateRoom(), visits::Visit06StashOfAncestors(), visits::Visit07Armory(),
       visits::Visit08StashOfAncestors(), visits::Visit09Armory(), visits::Visit10AstralGround(),
       visits::Visit11Timelessness(), visits::Visit12Hideout(), visits::Visit13Timelessness(),
       visits::Visit14Hideout(), visits::Visit15BrokenAstralSquare(), visits::Visit16Hideout(),
       visits::Visit17BrokenAstralSquare()});
}

// After the outro: the credits with the won bonus run saved, their quit
// button into the menu world, whose main menu announces the secret rooms
// once.
void ExpectTheCreditsAndTheSecretRooms(PlayRig& rig) {
  using game::menu::CreditsRoom;
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_TRUE(rig.world().record().progress["ext"].common.gamewin) << "the bonus run is won";
  rig.Wait(6.0);
  ASSERT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Wait(4.0);
  EXPECT_EQ(rig.LogCount("-> common.Start('menu','game')"), 1);
  ASSERT_TRUE(testing_support::WaitForMainMenu(rig));
  EXPECT_TRUE(testing_support::MessageShown(rig, "secretunlock")) << "the secret rooms are announced";
  const game::ProfileRecord won = rig.Stored();
  EXPECT_TRUE(won.progress.at("ext").common.gamewin);
  EXPECT_EQ(won.progress.at("ext").common.gamestart, std::optional<bool>(false));
  EXPECT_TRUE(won.progress.at("std").common.gamewin) << "the story stays won";
  EXPECT_TRUE(won.secretunlock.value_or(false));
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
}

void PlayThrough(const platform::DeviceProfile& device) {
  PlayRig rig({.device = device, .chapter = testing_support::LevelextPlaySetup()});
  {
    // The runner's log check lets go of the log before the credits' switch.
    PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
    ASSERT_TRUE(testing_support::BeginInTheMainMenu(rig));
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
