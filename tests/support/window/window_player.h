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

// The game time of a frame in the window plays, a 60 Hz display's: the real
// frame time would make a play depend on how busy the machine is.
inline constexpr double kWindowFrameStep = 1.0 / 60.0;

class WindowPlayer {
 public:
  WindowPlayer(platform::Platform& platform, presenter::GameWindow& window)
      : platform_(platform), window_(window) {}

  const presenter::GameWindow& window() const { return window_; }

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
    const auto point = WindowPointOf(object);
    if (!point) return std::nullopt;
    SDL_WarpMouseInWindow(window_.Window(), point->x, point->y);
    Frames(3);
    return point;
  }
  // The window pixel of an object's drawn middle, through the letterbox.
  std::optional<SDL_Point> WindowPointOf(const std::string& object) const {
    const auto bounds = platform_.scene().DrawnBounds(object);
    if (!bounds) return std::nullopt;
    return WindowPoint(bounds->Center());
  }
  SDL_Point WindowPoint(platform::Vec2 layout) const {
    const platform::Vec2 at = presenter::LayoutToWindow(window_.Fit(), layout);
    return SDL_Point{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
  }
  bool ClickOn(const std::string& object) {
    const auto point = PointAt(object);
    if (!point) return false;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
      if (!PushButton(type, *point)) return false;
    Frames(2);
    return true;
  }
  bool PressKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
      if (!PushKey(type, key)) return false;
    Frames(1);
    return true;
  }
  // Typed on the keyboard as the window hears it: each character's key
  // goes down, its text comes, the key goes up.
  bool TypeKeys(const std::string& text) {
    for (char c : text) {
      const SDL_Keycode key = static_cast<SDL_Keycode>(
          c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c));
      if (!PushKey(SDL_KEYDOWN, key) || !PushText(std::string(1, c)) || !PushKey(SDL_KEYUP, key))
        return false;
      Frames(1);
    }
    return true;
  }
  // Presses on one object, moves in steps with the button held and lets go
  // on another, as a hand does.
  bool Drag(const std::string& from, const std::string& to, int steps = 12) {
    const auto a = PointAt(from);
    const auto b = WindowPointOf(to);
    if (!a || !b) return false;
    if (!PushButton(SDL_MOUSEBUTTONDOWN, *a)) return false;
    Frames(1);
    MoveInSteps(*a, *b, steps);
    if (!PushButton(SDL_MOUSEBUTTONUP, *b)) return false;
    Frames(2);
    return true;
  }
  // The hand at a point of the layout: the button pressed, the pointer
  // moved with a frame after it, the button let go.
  bool PressAt(platform::Vec2 layout) {
    const SDL_Point at = WindowPoint(layout);
    SDL_WarpMouseInWindow(window_.Window(), at.x, at.y);
    Frames(1);
    return PushButton(SDL_MOUSEBUTTONDOWN, at);
  }
  void MoveTo(platform::Vec2 layout) {
    const SDL_Point at = WindowPoint(layout);
    SDL_WarpMouseInWindow(window_.Window(), at.x, at.y);
    Frames(1);
  }
  bool ReleaseAt(platform::Vec2 layout) {
    MoveTo(layout);
    if (!PushButton(SDL_MOUSEBUTTONUP, WindowPoint(layout))) return false;
    Frames(1);
    return true;
  }
  // The button let go where the pointer stands, with no move before: a
  // held control sees no frame more held.
  bool LetGoAt(platform::Vec2 layout) {
    if (!PushButton(SDL_MOUSEBUTTONUP, WindowPoint(layout))) return false;
    Frames(1);
    return true;
  }
  // Clicks one object, moves in steps with the button up and clicks another:
  // the carry of an item that a click picks up.
  bool Carry(const std::string& from, const std::string& to, int steps = 12) {
    const auto a = PointAt(from);
    const auto b = WindowPointOf(to);
    if (!a || !b) return false;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
      if (!PushButton(type, *a)) return false;
    Frames(1);
    MoveInSteps(*a, *b, steps);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
      if (!PushButton(type, *b)) return false;
    Frames(2);
    return true;
  }
  // Text as the keyboard's text input delivers it.
  bool Type(const std::string& text) {
    if (!PushText(text)) return false;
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
  // What follows the pointer catches up with it at the end.
  void MoveInSteps(SDL_Point a, SDL_Point b, int steps) {
    for (int i = 1; i <= steps; ++i) {
      const SDL_Point p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
      SDL_WarpMouseInWindow(window_.Window(), p.x, p.y);
      Frames(1);
    }
    Wait(0.5);
  }
  bool PushButton(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_.Window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    return SDL_PushEvent(&e) == 1;
  }
  bool PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window_.Window());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return SDL_PushEvent(&e) == 1;
  }
  bool PushText(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_.Window());
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    return SDL_PushEvent(&e) == 1;
  }

  platform::Platform& platform_;
  presenter::GameWindow& window_;
};

}  // namespace testing_support
