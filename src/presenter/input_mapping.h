#pragma once
// SDL events onto the platform's input: a pure mapping from one event to
// one platform call, and the call itself (the path the injector takes).
// Mouse coordinates are passed on as they come: the window brings them to
// layout coordinates first (or SDL's logical size has).
#include <SDL.h>

#include <string>

#include "platform/geometry.h"
#include "platform/platform.h"

namespace presenter {

struct InputCall {
  enum class Kind {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    PointerLeft,
    Key,
    Text,
    Paused,
    Resumed,
    Close
  };
  Kind kind = Kind::None;
  platform::Vec2 at;
  int key = 0;
  bool alt = false;
  std::string text;
};

// Only the left button presses; held keys repeat for Backspace alone, so a
// held hot key fires once.
InputCall MapEvent(const SDL_Event& event);

// Runs the call on the platform. Close sends the closing notice and saves.
void Apply(platform::Platform& platform, const InputCall& call);

}  // namespace presenter
