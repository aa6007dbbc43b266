// The bonus chapter played in a real window between letterbox bars, by SDL
// mouse events only: a returning player whose story is won starts the game,
// goes through the extras' door and plays the chapter's script to its
// credits, whose exit leads back into the menu. The games and the scenes
// whose moves read the screen are played by their own solvers with the
// window's hand. The saved profile holds both wins at the end.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/levelext_window_acts.h"
#include "platform/profile_store.h"
#include "support/chapter/story_won_record.h"
#include "support/platform/saved_profiles.h"
#include "support/window/window_game_test.h"

namespace {

using testing_support::WindowScriptRunner;

std::string PlayAtTheWindow(const testing_support::PlayStep& step, WindowScriptRunner& runner) {
  return testing_support::levelext_visits::LevelextWindowAct(step, runner)
      .value_or("nothing plays " + step.object + " at the window");
}

class LevelextWindowTest : public testing_support::WindowGameTest {
 protected:
  LevelextWindowTest() : WindowGameTest(PlayAtTheWindow) {}

  // The player whose story is won starts the game.
  void StartWithTheStoryWon() {
    {
      platform::Log log;
      platform::ProfileStore store(log, dir.path() / "data" / "profiles");
      testing_support::AddPlayerWithRecord(store, testing_support::StoryWonRecord(log));
    }
    ASSERT_NO_FATAL_FAILURE(run.StartToTheMenu(true));
  }
};

TEST_F(LevelextWindowTest, TheBonusChapterPlaysFromTheExtrasToTheCreditsByMouseEvents) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheStoryWon());
  namespace visits = testing_support::levelext_visits;
  ASSERT_NO_FATAL_FAILURE(run.Play(
      testing_support::Joined({visits::ExtrasToTheBonusChapter(), visits::LevelextScript()})));
  ASSERT_NO_FATAL_FAILURE(CreditsIntoTheMenu("secretunlock"));
  ASSERT_TRUE(run.player().CloseWindow());
  const std::optional<game::ProfileRecord> saved =
      testing_support::SavedCurrentRecord(dir.path() / "data");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->progress.at("std").common.gamewin) << "the story stays won";
  EXPECT_TRUE(saved->progress.at("ext").common.gamewin) << "the bonus run is won";
  EXPECT_TRUE(saved->secretunlock.value_or(false));
}

}  // namespace
