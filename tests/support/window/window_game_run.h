#pragma once
// One player's game at a real window on one data folder, started as often
// as the play asks: each start opens a window of another shape than the
// layout's (letterbox bars above and below) and launches the game; a
// script's reload point closes the window, which saves, and the next start
// goes back into the saved run by the main menu's Play and the play choice.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/shared/module_paths.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/play/play_script.h"
#include "support/window/letterboxed_window.h"
#include "support/window/window_game_view.h"
#include "support/window/window_log_check.h"
#include "support/window/window_player.h"
#include "support/window/window_script_runner.h"

namespace testing_support {

// What a run installs: the assets it reads and the story's chapters.
struct WindowGameStory {
  std::filesystem::path assets_root = HOG_SOURCE_ASSETS;
  std::shared_ptr<const game::ChapterCatalogue> chapters = game::DefaultChapterCatalogue();
};

class WindowGameRun {
 public:
  WindowGameRun(const TempDir& dir, WindowScriptRunner::PlayAct acts)
      : dir_(dir), acts_(std::move(acts)) {}
  ~WindowGameRun() { End(); }
  WindowGameRun(const WindowGameRun&) = delete;
  WindowGameRun& operator=(const WindowGameRun&) = delete;

  // The game launched in a new window; `consent` stands for the consent
  // given on an earlier day. Call with ASSERT_NO_FATAL_FAILURE.
  void Start(bool consent = false) {
    p_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.assets_root = story_.assets_root}));
    game::InstallGame(*p_, {.chapters = story_.chapters});
    window_ = std::make_unique<presenter::GameWindow>(*p_);
    ASSERT_NO_FATAL_FAILURE(OpenLetterboxedWindow(*window_));
    player_ = std::make_unique<WindowPlayer>(*p_, *window_);
    runner_ = std::make_unique<WindowScriptRunner>(*p_, *player_, acts_);
    if (consent) p_->bridge().Call("setConsent", platform::Value{{"value", 1}});
    p_->Launch(game::paths::kCommon);
  }
  // Started as a returning player: the logos run out into the main menu.
  void StartToTheMenu(bool consent = false) {
    ASSERT_NO_FATAL_FAILURE(Start(consent));
    ASSERT_TRUE(player_->WaitUntil([&] { return Room() == "rm_menu"; }, 60.0, 1.0)) << Room();
    player_->Wait(1.0);
  }
  // The window closed and the game started again: Play in the main menu,
  // then the current run's Play in the choice, back where it was saved.
  void Reload() {
    ASSERT_NE(CurrentWorld(*p_), nullptr);
    const std::string room = Room();
    const std::string run = CurrentWorld(*p_)->record().currentprogress;
    ASSERT_TRUE(player_->CloseWindow());
    End();
    ASSERT_NO_FATAL_FAILURE(StartToTheMenu());
    ASSERT_EQ(runner_->Click("obj_menu_but_play"), "");
    ASSERT_TRUE(player_->WaitUntil([&] { return DialogWindowOpen(*p_, "playchoice"); }, 3.0));
    player_->Wait(0.5);
    ASSERT_EQ(runner_->Click("spr_dialog_playchoice_" + run + "_button_play"), "");
    ASSERT_TRUE(player_->WaitUntil([&] { return Room() == room; }, 20.0)) << Room();
    player_->Wait(2.0);
  }
  // The script from its start, with its reloads, to its end.
  void Play(const std::vector<PlayStep>& script) {
    std::size_t from = 0;
    for (;;) {
      const WindowScriptRunner::Stop stop = runner_->RunFrom(script, from);
      ASSERT_EQ(stop.fault, "");
      if (!stop.reload_then) return;
      ASSERT_NO_FATAL_FAILURE(Reload());
      from = *stop.reload_then;
    }
  }
  // The run's end: its log holds no line of a missing part.
  void End() {
    runner_.reset();
    player_.reset();
    window_.reset();
    if (p_) ExpectNoMissingPartLines(p_->log());
    p_.reset();
  }

  // The game's own story on its assets unless the test gives another,
  // before the first start.
  void UseStory(WindowGameStory story) { story_ = std::move(story); }

  std::string Room() { return CurrentRoom(*p_); }
  platform::Platform& platform() { return *p_; }
  WindowPlayer& player() { return *player_; }
  WindowScriptRunner& runner() { return *runner_; }

 private:
  const TempDir& dir_;
  WindowScriptRunner::PlayAct acts_;
  WindowGameStory story_ = {};
  std::unique_ptr<platform::Platform> p_;
  std::unique_ptr<presenter::GameWindow> window_;
  std::unique_ptr<WindowPlayer> player_;
  std::unique_ptr<WindowScriptRunner> runner_;
};

}  // namespace testing_support
