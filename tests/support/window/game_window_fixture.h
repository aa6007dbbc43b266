#pragma once
// For the window tests that hold the game themselves, on the set-up every
// window test shares (WindowTestBase): one start of the program on the
// test's data folder in a window with the player's hand.
#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/window/letterboxed_window.h"
#include "support/window/test_display.h"
#include "support/window/window_game_run.h"
#include "support/window/window_game_view.h"
#include "support/window/window_log_check.h"
#include "support/window/window_player.h"
#include "support/window/window_saved_games.h"
#include "support/window/window_test_base.h"

namespace testing_support {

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
        TestPlatformOptions(dir, {.assets_root = story.assets_root}));
    game::InstallGame(*p, {.chapters = story.chapters});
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

  // As a new player starts the story from the menu: Play, then the game
  // mode's middle button, into the first chapter's start room.
  bool PlayANewStory() {
    if (!player->ClickOn("obj_menu_but_play")) return false;
    if (!player->WaitUntil([&] { return WindowOpen("gamemode"); }, 3.0)) return false;
    player->Wait(0.5);
    if (!player->ClickOn("dialog_gamemode_button_center")) return false;
    const auto& first = game::DefaultChapterCatalogue()->Entries().front();
    const std::string start = first.spec ? first.spec->start_room : std::string();
    return player->WaitUntil([&] { return Room() == start; }, 10.0);
  }

  game::World* World() { return CurrentWorld(*p); }
  std::string Room() { return CurrentRoom(*p); }
  std::string Zone() { return CurrentZone(*p); }
  bool WindowOpen(const std::string& dialog) { return DialogWindowOpen(*p, dialog); }

  TempDir dir;
  // The story the window plays: the game's own on its assets unless the
  // test sets another before OpenWindow.
  WindowGameStory story = {};
  std::unique_ptr<platform::Platform> p;
  std::unique_ptr<presenter::GameWindow> window;
  std::unique_ptr<WindowPlayer> player;
};

}  // namespace testing_support
