// The whole game, in the game's own story and in each test chapter's
// own, played in a real window between letterbox bars, by SDL
// mouse events (the new name by the keyboard's): a new player's first
// launch from the consent to Play, then every chapter of the catalogue in
// the order of play by its test row's script, with its reloads: a story
// chapter entered by the switch the one before requests, the story's last
// to its credits; then the main menu's extras' door into the bonus chapter,
// played to its credits. The steps that read the screen are played by the
// solvers of the headless run with the window's hand. The saved profile
// holds each run's win at the end.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/whole_game/whole_game_setup.h"
#include "game/whole_game/whole_game_window_acts.h"
#include "support/platform/log_lines.h"
#include "support/platform/saved_profiles.h"
#include "support/window/window_game_test.h"
#include "support/window/window_game_view.h"

namespace {

class WholeGameWindowTest
    : public testing_support::WindowGameTest,
      public ::testing::WithParamInterface<testing_support::whole_game::WholeGameStory> {
 protected:
  WholeGameWindowTest()
      : WindowGameTest(testing_support::whole_game::WholeGameWindowAct(GetParam())) {
    run.UseStory({.assets_root = testing_support::AssetsOf(dir, GetParam()),
                  .chapters = GetParam().chapters});
  }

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

  // One chapter, from the menu's door when it has one, by its row's script,
  // to the switch into the next or its credits into the menu.
  void PlayTheChapter(const testing_support::whole_game::WholeGameChapter& chapter) {
    const std::string& name = chapter.spec->name;
    SCOPED_TRACE(name);
    ASSERT_NE(chapter.row, nullptr) << name << "'s tests declare no test row";
    if (chapter.row->from_the_menu) {
      ASSERT_NO_FATAL_FAILURE(run.Play(chapter.row->from_the_menu()));
      EXPECT_EQ(Switches(name), 1);
    }
    const std::vector<testing_support::PlayStep> script = chapter.row->script();
    if (chapter.switches) {
      ASSERT_NO_FATAL_FAILURE(run.Play(testing_support::whole_game::UpToTheSwitch(script)));
      ASSERT_NO_FATAL_FAILURE(ExpectTheNextChapter(*chapter.next));
      return;
    }
    ASSERT_NO_FATAL_FAILURE(run.Play(script));
    ASSERT_NO_FATAL_FAILURE(CreditsIntoTheMenu(
        testing_support::whole_game::RunWinAnnouncement(chapter.spec->progress_type)));
    if (!chapter.next) return;
    ASSERT_EQ(run.runner().Click("dialog_common_button_center"), "") << "the win's announcement";
    run.player().Wait(1.0);
  }
};

TEST_P(WholeGameWindowTest, ANewPlayerPlaysTheWholeGameByMouseEvents) {
  namespace whole_game = testing_support::whole_game;
  ASSERT_NO_FATAL_FAILURE(run.Start());
  ASSERT_NO_FATAL_FAILURE(run.Play(whole_game::FirstLaunchToTheFirstChapter("Ann")));
  EXPECT_EQ(run.platform().profiles().GetCurrent().name, "Ann");
  const std::vector<whole_game::WholeGameChapter> chapters =
      whole_game::WholeGameChapters(GetParam());
  EXPECT_EQ(Switches(chapters.front().spec->name), 1);
  for (const whole_game::WholeGameChapter& chapter : chapters) {
    ASSERT_NO_FATAL_FAILURE(PlayTheChapter(chapter));
  }
  ASSERT_TRUE(run.player().CloseWindow());
  const std::optional<game::ProfileRecord> saved =
      testing_support::SavedCurrentRecord(dir.path() / "data");
  ASSERT_TRUE(saved.has_value());
  // Each run the story holds is won, and what its win opens is open.
  for (const whole_game::WholeGameChapter& chapter : chapters) {
    if (chapter.switches) continue;
    const std::string& run_kind = chapter.spec->progress_type;
    EXPECT_TRUE(saved->progress.at(run_kind).common.gamewin) << run_kind << " is won";
    const std::optional<bool> opened = run_kind == "std" ? saved->bonusunlock : saved->secretunlock;
    EXPECT_TRUE(opened.value_or(false)) << "what the " << run_kind << " run's win opens";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, WholeGameWindowTest,
    ::testing::ValuesIn(testing_support::whole_game::WholeGameStories()),
    [](const ::testing::TestParamInfo<testing_support::whole_game::WholeGameStory>& info) {
      return info.param.name;
    });

}  // namespace
