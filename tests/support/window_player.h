#pragma once
// A player at a real window: the mouse and keys reach the game as SDL
// events (pointed at an object's drawn middle through the window's
// letterbox), and game time comes from the injected clock between frames.
#include <SDL.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "presenter/game_window.h"
#include "presenter/letterbox.h"

namespace testing_support {

class WindowPlayer {
 public:
  WindowPlayer(platform::Platform& platform, presenter::GameWindow& window)
      : platform_(platform), window_(window) {}

  // Game time from the clock, then a frame that draws it.
  void Wait(double seconds) {
    platform_.Advance(seconds);
    window_.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) window_.Frame();
  }
  // Waits in steps until `done`, for at most `seconds` of game time.
  template <typename F>
  bool WaitUntil(F done, double seconds, double step = 0.5) {
    for (double t = 0.0; t < seconds; t += step) {
      if (done()) return true;
      Wait(step);
    }
    return done();
  }

  // Moves the mouse onto the middle of an object as drawn; false when it is
  // not drawn.
  std::optional<SDL_Point> PointAt(const std::string& object) {
    const auto bounds = platform_.scene().DrawnBounds(object);
    if (!bounds) return std::nullopt;
    const platform::Vec2 at = presenter::LayoutToWindow(window_.Fit(), bounds->Center());
    const SDL_Point point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    SDL_WarpMouseInWindow(window_.Window(), point.x, point.y);
    Frames(3);
    return point;
  }
  bool ClickOn(const std::string& object) {
    const auto point = PointAt(object);
    if (!point) return false;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = SDL_GetWindowID(window_.Window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = point->x;
      e.button.y = point->y;
      if (SDL_PushEvent(&e) != 1) return false;
    }
    Frames(2);
    return true;
  }
  bool PressKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(window_.Window());
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      if (SDL_PushEvent(&e) != 1) return false;
    }
    Frames(1);
    return true;
  }
  // Text as the keyboard's text input delivers it.
  bool Type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_.Window());
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    if (SDL_PushEvent(&e) != 1) return false;
    Frames(1);
    return true;
  }
  // The window's close button; true once the window has closed.
  bool CloseWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) != 1) return false;
    for (int i = 0; i < 200 && !window_.Closed(); ++i) {
      window_.Frame();
      SDL_Delay(10);
    }
    return window_.Closed();
  }

 private:
  platform::Platform& platform_;
  presenter::GameWindow& window_;
};

}  // namespace testing_support
