#pragma once
// The game window as the window plays open it: a 1200 x 900 window, another
// shape than the layout's, so the picture stands between bars; frames step
// by kWindowFrameStep; nothing an earlier window left queued reaches it.
#include <SDL.h>

#include <gtest/gtest.h>

#include "presenter/game_window.h"
#include "support/window/window_player.h"

namespace testing_support {

// Call with ASSERT_NO_FATAL_FAILURE.
inline void OpenLetterboxedWindow(presenter::GameWindow& window) {
  ASSERT_TRUE(window.Open());
  window.SetFrameStep(kWindowFrameStep);
  SDL_SetWindowSize(window.Window(), 1200, 900);
  for (int i = 0; i < 200 && window.Fit().offset_y < 50.0; ++i) {
    window.Frame();
    SDL_Delay(10);
  }
  ASSERT_GT(window.Fit().offset_y, 50.0);
  // An earlier window's focus loss would pause this game.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace testing_support
