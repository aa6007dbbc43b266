// The bonus chapter played in a real window between letterbox bars, by SDL
// mouse events only: a returning player whose story is won starts the game,
// goes through the extras' door and plays the chapter's script to its
// credits, whose exit leads back into the menu. The games and the scenes
// whose moves read the screen are played by their own solvers with the
// window's hand. The saved profile holds both wins at the end.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/levelext/play/chalk_moves.h"
#include "game/levels/levelext/play/groups_moves.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/path_moves.h"
#include "game/levels/levelext/play/rings_moves.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "game/levels/levelext/play/sphere_moves.h"
#include "game/levels/levelext/play/what_happened_finds.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "game/shared/module_paths.h"
#include "platform/platform.h"
#include "platform/profile_store.h"
#include "presenter/game_window.h"
#include "support/chapter/story_won_record.h"
#include "support/platform/saved_profiles.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/window/test_display.h"
#include "support/window/window_game_view.h"
#include "support/window/window_hand.h"
#include "support/window/window_log_check.h"
#include "support/window/window_player.h"
#include "support/window/window_script_runner.h"

namespace {

using testing_support::WindowHand;
using testing_support::WindowScriptRunner;

// The script's steps that read the screen, played with the window's hand:
// the games by their solvers, a scene's hinted step as its plain step.
std::string PlayAtTheWindow(const testing_support::PlayStep& step, WindowScriptRunner& runner) {
  namespace visits = testing_support::levelext_visits;
  WindowHand& hand = runner.hand();
  // A look at the map's state, no move: the headless run makes it.
  if (step.object == "the map's locks") return "";
  if (step.object == "the chalk figure") return visits::PlayChalkFigure(hand);
  if (step.object == "the things of ancestors") return visits::PlayRings(hand);
  if (step.object == "Robert's sphere") return visits::PlaySphere(hand);
  if (step.object == "the silver waterfall's path") return visits::PlayPath(hand);
  if (step.object == "Agatha's point groups") return visits::PlayGroups(hand);
  for (std::size_t k = 0; k < game::levelext::HoHohappened::kPictures; ++k)
    if (step.object == visits::HappenedPictureStep(k)) return visits::FindHappenedPicture(hand, k);
  const auto& hinted = visits::SceneHintedSteps();
  if (const auto plain = hinted.find(step.object); plain != hinted.end())
    return runner.Act(plain->second);
  return "nothing plays " + step.object + " at the window";
}

class LevelextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Ok()) GTEST_SKIP() << "no display and no Xvfb";
    // Video stays up for the whole test program (see the window test).
    static const bool kept_up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(kept_up) << SDL_GetError();
  }
  void TearDown() override { EndRun(); }

  // A start of the game on the same data folder, in a window of another
  // shape than the layout's; its logos run out into the main menu.
  void StartRun(bool first = false) {
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.assets_root = HOG_SOURCE_ASSETS}));
    game::InstallGame(*p);
    window = std::make_unique<presenter::GameWindow>(*p);
    ASSERT_TRUE(window->Open());
    SDL_SetWindowSize(window->Window(), 1200, 900);
    for (int i = 0; i < 200 && window->Fit().offset_y < 50.0; ++i) {
      window->Frame();
      SDL_Delay(10);
    }
    ASSERT_GT(window->Fit().offset_y, 50.0);
    // What an earlier window left queued (its focus loss would pause this
    // game) is not this player's.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    player = std::make_unique<testing_support::WindowPlayer>(*p, *window);
    runner = std::make_unique<WindowScriptRunner>(*p, *player, PlayAtTheWindow);
    // The consent was given on an earlier day.
    if (first) p->bridge().Call("setConsent", platform::Value{{"value", 1}});
    p->Launch(game::paths::kCommon);
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 60.0, 1.0)) << Room();
    player->Wait(1.0);
  }
  void EndRun() {
    runner.reset();
    player.reset();
    window.reset();
    if (p) testing_support::ExpectNoMissingPartLines(p->log());
    p.reset();
  }
  // The player whose story is won starts the game.
  void StartWithTheStoryWon() {
    {
      platform::Log log;
      platform::ProfileStore store(log, dir.path() / "data" / "profiles");
      testing_support::AddPlayerWithRecord(store, testing_support::StoryWonRecord(log));
    }
    ASSERT_NO_FATAL_FAILURE(StartRun(true));
  }
  // The window closed and the game started again: Play in the main menu,
  // then the bonus run's Play in the choice, back where it was saved.
  void Reload() {
    const std::string room = Room();
    ASSERT_TRUE(player->CloseWindow());
    EndRun();
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_EQ(runner->Click("obj_menu_but_play"), "");
    ASSERT_TRUE(player->WaitUntil(
        [&] { return testing_support::DialogWindowOpen(*p, "playchoice"); }, 3.0));
    player->Wait(0.5);
    ASSERT_EQ(runner->Click("spr_dialog_playchoice_ext_button_play"), "");
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == room; }, 20.0)) << Room();
    player->Wait(2.0);
  }
  // The script from its start, with its reloads, to its end.
  void PlayScript(const std::vector<testing_support::PlayStep>& script) {
    std::size_t from = 0;
    for (;;) {
      const WindowScriptRunner::Stop stop = runner->RunFrom(script, from);
      ASSERT_EQ(stop.fault, "");
      if (!stop.reload_then) return;
      ASSERT_NO_FATAL_FAILURE(Reload());
      from = *stop.reload_then;
    }
  }

  std::string Room() { return testing_support::CurrentRoom(*p); }

  testing_support::TestDisplay& display = testing_support::SharedTestDisplay();
  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<presenter::GameWindow> window;
  std::unique_ptr<testing_support::WindowPlayer> player;
  std::unique_ptr<WindowScriptRunner> runner;
};

TEST_F(LevelextWindowTest, TheBonusChapterPlaysFromTheExtrasToTheCreditsByMouseEvents) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheStoryWon());
  namespace visits = testing_support::levelext_visits;
  ASSERT_NO_FATAL_FAILURE(
      PlayScript(testing_support::Joined({visits::ExtrasToTheBonusChapter(), visits::LevelextScript()})));
  ASSERT_EQ(Room(), "rm_credits");
  player->Wait(6.0);
  ASSERT_EQ(runner->Click(std::string(game::menu::CreditsRoom::kQuit)), "");
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 60.0, 0.5)) << Room();
  player->Wait(1.0);
  EXPECT_TRUE(testing_support::DialogWindowOpen(*p, "common")) << "the secret rooms' notice";
  ASSERT_TRUE(player->CloseWindow());
  const std::optional<game::ProfileRecord> saved =
      testing_support::SavedCurrentRecord(dir.path() / "data");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->progress.at("std").common.gamewin) << "the story stays won";
  EXPECT_TRUE(saved->progress.at("ext").common.gamewin) << "the bonus run is won";
  EXPECT_TRUE(saved->secretunlock.value_or(false));
}

// The whole game at the window joins here: its script (chapters 1 to 3 from
// the first launch, then this one) run by PlayScript once their games have
// window acts as this chapter's have in PlayAtTheWindow.

}  // namespace
