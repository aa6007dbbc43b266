#pragma once
// Pointer and key input: events go to objects by hit test, hover is tracked
// as enter/leave pairs, and keys reach the owner and the focused text field.
// While a drag is under way an object with drag-enter/drag-leave handlers
// hears those instead of the plain pair. A draggable object with real drag
// follows the pointer while the button is held and drops at the release;
// without it the object is picked by one press (drag start at once, drag
// events as the pointer moves, the object itself stays put) and dropped by
// the next press, or by the release of that first press when the held
// button has carried it away from where it was pressed. Every handler runs through the invoker, so handlers of an
// ended world are never called.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/hit_index.h"
#include "platform/invoker.h"
#include "platform/scene_graph.h"
#include "platform/value.h"

namespace platform {

// Windows virtual-key codes the game uses.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kF1 = 112;
inline constexpr int kF12 = 123;
}  // namespace keys

// The modifier keys held with a key press.
struct KeyModifiers {
  bool alt = false;
};

// A handler that runs `first` (when there is one) and then `then`. It belongs
// to `owner`; by default to the owner of `first`, or to the platform when
// there is no first.
Handler Chain(std::optional<Handler> first, HandlerFn then,
              std::optional<OwnerId> owner = std::nullopt);

class InputSystem {
 public:
  using KeySink = std::function<void(int code)>;
  // How far (scene pixels) the held button must carry a picked object for
  // its release to drop it; a shorter way is a click that picks it.
  static constexpr double kHeldDropDistance = 8.0;

  InputSystem(SceneGraph& scene, Invoker& invoker);
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Pointer events in scene coordinates. Each answers false when input is
  // switched off and the event was ignored.
  bool MouseMove(Vec2 p);
  bool MouseDown(Vec2 p);
  bool MouseUp(Vec2 p);
  // The pointer left the window.
  bool Leave();

  // A key by its virtual-key code: Backspace and Enter act on the focused
  // text field, then the key sink hears every code.
  // Alt+F1 goes to its own sink alone (no field, no key sink).
  bool KeyPress(int code, KeyModifiers mods = {});
  // Appends printable ASCII to the focused text field; '\b' removes the last
  // character.
  bool TypeText(std::string_view text);
  void SetKeySink(KeySink sink) { key_sink_ = std::move(sink); }
  void SetAltF1Sink(std::function<void()> sink) { alt_f1_sink_ = std::move(sink); }

  // Drags the object from now on, in the mode its real-drag flag gives: it
  // drops at the next button up (real drag) or the next press. It hears
  // DragStart at once. False (and a trace line) when missing.
  bool StartDrag(std::string_view object);
  // Ends a drag without a drop.
  void StopDrag();
  // The same, also while game drags are suppressed (the end of a world).
  void EndDrag();
  // While on, StartDrag and StopDrag do nothing: the test bot's runs keep the
  // game from starting drags or refusing drops. Pointer drags still work.
  void SetGameDragsSuppressed(bool on) { game_drags_suppressed_ = on; }
  bool GameDragsSuppressed() const { return game_drags_suppressed_; }

  // Calls the object's handler with the given sender record; true when a
  // handler ran and did not fail.
  bool Call(std::string_view object, InputEvent e, const Value& sender);

  // Off while the platform is paused: every event is ignored.
  void SetEnabled(bool on) { enabled_ = on; }
  bool Enabled() const { return enabled_; }

  // The object a press at the scene point would reach (the topmost that
  // takes input), or null: the pointer's own hit test.
  const Object* HitAt(Vec2 p) { return hits_.Top(p); }

  Vec2 Pointer() const { return pointer_; }
  // The pointer in the object's local frame; empty (and a trace) when missing.
  std::optional<Vec2> PointerIn(std::string_view object) const;
  bool ButtonDown() const { return button_; }
  bool Dragging() const { return !state_->dragged.empty(); }
  // Names of the dragged, hovered and focused objects, "" when none.
  const std::string& Dragged() const { return state_->dragged; }
  const std::string& Hovered() const { return state_->hovered; }
  const std::string& Focused() const { return state_->focused; }

 private:
  // Objects the input refers to, by name; a deleted object is forgotten at
  // once, so a later object of the same name is never taken for it.
  struct Tracked {
    std::string hovered;
    std::string dragged;
    std::string candidate;  // pressed and draggable: the drag starts on a move
    std::string focused;
    void Forget(const std::string& name);
  };

  Value Sender(std::string_view name, Vec2 p) const;
  bool Send(std::string_view name, InputEvent e, const Value& sender);
  void BeginDrag(const std::string& name);
  void Drop(Vec2 p);
  void PointerTo(Vec2 p);
  void FollowPointer(Vec2 from, Vec2 to);
  // The press that picked the dragged object lies farther than
  // kHeldDropDistance from `p`.
  bool HeldAway(Vec2 p) const;
  void UpdateHover();
  // The drag form of a plain enter or leave for the object, when it applies.
  InputEvent HoverEvent(const std::string& name, InputEvent plain) const;
  Object* FocusedField() const;
  const Object* DraggedObject() const;

  SceneGraph& scene_;
  Invoker& invoker_;
  HitIndex hits_{scene_};
  std::shared_ptr<Tracked> state_ = std::make_shared<Tracked>();
  KeySink key_sink_;
  std::function<void()> alt_f1_sink_;
  Vec2 pointer_;
  // Where the press that picked the dragged object went down, while its
  // button is held.
  std::optional<Vec2> picked_at_;
  bool button_ = false;
  bool enabled_ = true;
  bool game_drags_suppressed_ = false;
};

}  // namespace platform
