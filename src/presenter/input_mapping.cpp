/*
 * Handles input in two steps: MapEvent describes one SDL event as an InputCall without touching
 * the platform, and Apply carries that call out. An event of no interest becomes Kind::None, which
 * Apply ignores, so a caller can send every event through both and still read or adjust the call
 * in between.
 */
#include "presenter/input_mapping.h"

#include "platform/input_system.h"
#include "platform/notices.h"
#include "presenter/key_codes.h"

namespace presenter {
namespace {

using Kind = InputCall::Kind;

InputCall Pointer(Kind kind, int x, int y) {
  InputCall call;
  call.kind = kind;
  call.at = {static_cast<double>(x), static_cast<double>(y)};
  return call;
}

InputCall KeyDown(const SDL_KeyboardEvent& key) {
  const auto code = VirtualKeyOf(key.keysym.sym);
  // A default InputCall has Kind::None, so unknown keys and unwanted repeats fall away in Apply.
  if (!code || (key.repeat && *code != platform::keys::kBackspace)) return {};
  InputCall call;
  call.kind = Kind::Key;
  call.key = *code;
  call.alt = (key.keysym.mod & KMOD_ALT) != 0;
  return call;
}

// Window events without a case here, such as a resize, keep Kind::None.
InputCall WindowChange(const SDL_WindowEvent& window) {
  InputCall call;
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      call.kind = Kind::Paused;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      call.kind = Kind::Resumed;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      call.kind = Kind::PointerLeft;
      break;
    default:
      break;
  }
  return call;
}

}  // namespace

InputCall MapEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Pointer(Kind::MouseMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return Pointer(Kind::MouseDown, event.button.x, event.button.y);
    case SDL_MOUSEBUTTONUP:
      // Must match the filter on the press: the release of another button would otherwise end a
      // left press that is still held.
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return Pointer(Kind::MouseUp, event.button.x, event.button.y);
    case SDL_KEYDOWN:
      return KeyDown(event.key);
    // Typed characters come as events of their own, beside the key press. With text input on,
    // pressing A gives a Key call with code 65 and a Text call with the letter as Shift and the
    // keyboard layout make it.
    case SDL_TEXTINPUT: {
      InputCall call;
      call.kind = Kind::Text;
      // Copied into the call's own string, so the call does not depend on the event's buffer.
      call.text = event.text.text;
      return call;
    }
    case SDL_WINDOWEVENT:
      return WindowChange(event.window);
    case SDL_QUIT: {
      InputCall call;
      call.kind = Kind::Close;
      return call;
    }
    default:
      return {};
  }
}

void Apply(platform::Platform& platform, const InputCall& call) {
  // There is no default label, so a compiler that warns about unhandled enum values can point out
  // a new Kind that has no case here.
  switch (call.kind) {
    case Kind::None:
      return;
    case Kind::MouseMove:
      return platform.MouseMove(call.at.x, call.at.y);
    case Kind::MouseDown:
      return platform.MouseDown(call.at.x, call.at.y);
    case Kind::MouseUp:
      return platform.MouseUp(call.at.x, call.at.y);
    case Kind::PointerLeft:
      return platform.Dispatch([&] { platform.injector().Leave(); });
    case Kind::Key:
      return platform.Key(call.key, {.alt = call.alt});
    case Kind::Text:
      return platform.Type(call.text);
    case Kind::Paused:
      return platform.Dispatch([&] { platform.bus().Send(platform::notices::kAppPaused); });
    case Kind::Resumed:
      return platform.Dispatch([&] { platform.bus().Send(platform::notices::kAppResumed); });
    case Kind::Close:
      return platform.Close();
  }
}

}  // namespace presenter
