#pragma once
// The set-up every window test shares: skipped where there is no display,
// SDL's video kept up for the whole test program (SDL unloads the X
// libraries when it goes down, and what they keep would then look like
// leaks), and, for the tests that hold the game themselves, one start of the
// program on the test's data folder in a window with the player's hand.
#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/window/letterboxed_window.h"
#include "support/window/test_display.h"
#include "support/window/window_game_view.h"
#include "support/window/window_log_check.h"
#include "support/window/window_player.h"
#include "support/window/window_saved_games.h"

namespace testing_support {

class WindowTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Ok()) GTEST_SKIP() << "no display and no Xvfb";
    static const bool kept_up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(kept_up) << SDL_GetError();
  }

  TestDisplay& display = SharedTestDisplay();
};

struct WindowShape {
  // Between letterbox bars (another shape than the layout's) or at the
  // window's own size.
  bool letterboxed = true;
};

// A game met as a player walks in: the chapter from a save just before the
// game's win, standing in its room, then into the game by its gate.
struct SavedGameWalk {
  std::string chapter;
  std::string win;
  std::string room;
  std::string gate;
  std::string game;
};

class GameWindowFixture : public WindowTestBase {
 protected:
  void TearDown() override { EndRun(); }

  // A start of the program on the test's data folder; the game is installed,
  // not launched. Call with ASSERT_NO_FATAL_FAILURE.
  void OpenWindow(const WindowShape& shape = {}) {
    p = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir, {.assets_root = HOG_SOURCE_ASSETS}));
    game::InstallGame(*p);
    window = std::make_unique<presenter::GameWindow>(*p);
    if (shape.letterboxed) {
      ASSERT_NO_FATAL_FAILURE(OpenLetterboxedWindow(*window));
    } else {
      ASSERT_TRUE(window->Open()) << (p->log().Lines().empty() ? "" : p->log().Lines().back());
      // What an earlier test's window left queued (its focus loss would
      // pause this game) is not this player's.
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    player = std::make_unique<WindowPlayer>(*p, *window);
  }
  // The run's end: its log holds no line of a missing part.
  void EndRun() {
    player.reset();
    window.reset();
    if (p) ExpectNoMissingPartLines(p->log());
    p.reset();
  }

  // Call with ASSERT_NO_FATAL_FAILURE, after OpenWindow.
  void WalkIntoSavedGame(const SavedGameWalk& walk) {
    ASSERT_TRUE(StartSavedChapter(*p, walk.chapter, walk.win, walk.room));
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == walk.room || Room() == walk.game; }, 30.0))
        << Room();
    player->Wait(2.0);
    if (Room() == walk.room) {
      ASSERT_TRUE(player->ClickOn(walk.gate));
    }
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == walk.game; }, 10.0)) << Room();
    player->Wait(2.0);
  }

  game::World* World() { return CurrentWorld(*p); }
  std::string Room() { return CurrentRoom(*p); }
  std::string Zone() { return CurrentZone(*p); }
  bool WindowOpen(const std::string& dialog) { return DialogWindowOpen(*p, dialog); }

  TempDir dir;
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<presenter::GameWindow> window;
  std::unique_ptr<WindowPlayer> player;
};

}  // namespace testing_support
