// The whole game played in a real window between letterbox bars, by SDL
// mouse events (the new name by the keyboard's): a new player's first
// launch from the consent to Play, chapters 1, 2 and 3 each entered by the
// switch the one before requests, with their reloads, to the story's
// credits; then the main menu's extras' door into the bonus chapter, played
// with its reloads to its credits. The steps that read the screen are played
// by the solvers of the headless run with the window's hand. The saved
// profile holds both wins at the end.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level1/play/level1_script.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/play/level2_script.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/play/level3_script.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/whole_game/whole_game_setup.h"
#include "game/whole_game/whole_game_window_acts.h"
#include "support/platform/log_lines.h"
#include "support/platform/saved_profiles.h"
#include "support/window/window_game_test.h"
#include "support/window/window_game_view.h"

namespace {

class WholeGameWindowTest : public testing_support::WindowGameTest {
 protected:
  WholeGameWindowTest() : WindowGameTest(testing_support::whole_game::WholeGameWindowAct) {}

  // How often this run of the game switched to the start.
  int Switches(const std::string& start) {
    return test_support::CountLogLines(run.platform().log(), "-> common.Start('" + start + "'");
  }

  // The switch at a story chapter's end, made once: the next chapter's
  // world up in its first room, opened.
  void ExpectTheNextChapter(const game::ChapterSpec& next) {
    const std::string opened = "opn_" + next.start_room.substr(next.start_room.find('_') + 1);
    const auto entered = [&] {
      game::World* w = testing_support::CurrentWorld(run.platform());
      return w && w->Has(next.name) && run.Room() == next.start_room &&
             run.runner().hand().IsDone(opened);
    };
    ASSERT_TRUE(run.player().WaitUntil(entered, 20.0, 0.1))
        << "no switch into " << next.name << "'s first room; on screen: " << run.Room();
    EXPECT_EQ(Switches(next.name), 1) << next.name;
  }
};

TEST_F(WholeGameWindowTest, ANewPlayerPlaysTheWholeGameByMouseEvents) {
  namespace whole_game = testing_support::whole_game;
  ASSERT_NO_FATAL_FAILURE(run.Start());
  ASSERT_NO_FATAL_FAILURE(run.Play(whole_game::FirstLaunchToChapterOne("Ann")));
  EXPECT_EQ(run.platform().profiles().GetCurrent().name, "Ann");
  EXPECT_EQ(Switches("level1"), 1);

  ASSERT_NO_FATAL_FAILURE(
      run.Play(whole_game::UpToTheSwitch(testing_support::visits::Level1Script())));
  ASSERT_NO_FATAL_FAILURE(ExpectTheNextChapter(game::level2::Level2Spec()));
  ASSERT_NO_FATAL_FAILURE(
      run.Play(whole_game::UpToTheSwitch(testing_support::level2_visits::Level2Script())));
  ASSERT_NO_FATAL_FAILURE(ExpectTheNextChapter(game::level3::Level3Spec()));
  ASSERT_NO_FATAL_FAILURE(run.Play(testing_support::level3_visits::Level3Script()));
  ASSERT_NO_FATAL_FAILURE(CreditsIntoTheMenu("bonusunlock"));
  ASSERT_EQ(run.runner().Click("dialog_common_button_center"), "") << "the bonus's announcement";
  run.player().Wait(1.0);

  namespace visits = testing_support::levelext_visits;
  ASSERT_NO_FATAL_FAILURE(run.Play(visits::ExtrasToTheBonusChapter()));
  EXPECT_EQ(Switches("levelext"), 1);
  ASSERT_NO_FATAL_FAILURE(run.Play(visits::LevelextScript()));
  ASSERT_NO_FATAL_FAILURE(CreditsIntoTheMenu("secretunlock"));
  ASSERT_TRUE(run.player().CloseWindow());
  const std::optional<game::ProfileRecord> saved =
      testing_support::SavedCurrentRecord(dir.path() / "data");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->progress.at("std").common.gamewin) << "the story is won";
  EXPECT_TRUE(saved->progress.at("ext").common.gamewin) << "the bonus run is won";
  EXPECT_TRUE(saved->bonusunlock.value_or(false));
  EXPECT_TRUE(saved->secretunlock.value_or(false));
}

}  // namespace
