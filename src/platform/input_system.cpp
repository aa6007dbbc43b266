#include "platform/input_system.h"

#include <utility>

#include <fmt/format.h>


namespace platform {

Handler Chain(std::optional<Handler> first, HandlerFn then, std::optional<OwnerId> owner) {
  const OwnerId id = owner ? *owner : (first ? first->owner : kPlatformOwner);
  HandlerFn before = first ? std::move(first->fn) : HandlerFn();
  return Handler{id, [before = std::move(before), then = std::move(then)](const Value& sender) {
                   if (before) before(sender);
                   if (then) then(sender);
                 }};
}

void InputSystem::Tracked::Forget(const std::string& name) {
  for (std::string* s : {&hovered, &dragged, &candidate, &focused})
    if (*s == name) s->clear();
}

InputSystem::InputSystem(SceneGraph& scene, Invoker& invoker) : scene_(scene), invoker_(invoker) {
  // The scene may outlive this system; the listener then finds nothing to forget.
  scene_.AddDeleteListener([weak = std::weak_ptr<Tracked>(state_)](Object& o) {
    if (auto state = weak.lock()) state->Forget(o.Name());
  });
}

Value InputSystem::Sender(std::string_view name, Vec2 p) const {
  return Value{{"name", std::string(name)}, {"x", p.x}, {"y", p.y}, {"button", 1}};
}

bool InputSystem::Send(std::string_view name, InputEvent e, const Value& sender) {
  const Object* o = scene_.Find(name);
  if (!o) return false;
  const auto& slot = o->handlers[static_cast<std::size_t>(e)];
  if (!slot || !slot->fn) return false;
  // A copy: the handler may replace itself or delete its object while it runs.
  const Handler h = *slot;
  return invoker_.Call(h.owner, fmt::format("{} of '{}'", InputEventName(e), name), h.fn, sender);
}

const Object* InputSystem::DraggedObject() const {
  return state_->dragged.empty() ? nullptr : scene_.Find(state_->dragged);
}

Object* InputSystem::FocusedField() const {
  Object* o = state_->focused.empty() ? nullptr : scene_.Find(state_->focused);
  // A field that cannot be seen takes no keys (hot keys typed meanwhile must
  // not end up in a closed console).
  if (!o || scene_.InStorage(*o) || !scene_.EffectivelyVisible(*o) || !scene_.EffectivelyActive(*o))
    return nullptr;
  return o;
}

InputEvent InputSystem::HoverEvent(const std::string& name, InputEvent plain) const {
  if (!Dragging() || name == state_->dragged) return plain;
  const InputEvent drag =
      plain == InputEvent::MouseEnter ? InputEvent::DragEnter : InputEvent::DragLeave;
  const Object* o = scene_.Find(name);
  // Content without drag handlers keeps hearing the plain pair.
  if (!o || !o->handlers[static_cast<std::size_t>(drag)]) return plain;
  return drag;
}

void InputSystem::UpdateHover() {
  const Object* top = hits_.Top(pointer_, DraggedObject());
  const std::string now = top ? top->Name() : std::string();
  if (now == state_->hovered) return;
  const std::string old = std::exchange(state_->hovered, now);
  if (!old.empty()) Send(old, HoverEvent(old, InputEvent::MouseLeave), Sender(old, pointer_));
  // The leave handler may have moved on the hover or deleted the new object.
  if (!now.empty() && state_->hovered == now)
    Send(now, HoverEvent(now, InputEvent::MouseEnter), Sender(now, pointer_));
}

void InputSystem::FollowPointer(Vec2 from, Vec2 to) {
  Object* o = scene_.Find(state_->dragged);
  if (!o) return;
  // Only a real drag moves the object itself; a picked object is carried by
  // whoever picked it (the inventory flies its holder to the cursor).
  if (o->Flag(Num::realdrag)) {
    const Affine frame = o->Parent() ? scene_.WorldTransform(*o->Parent()).Inverse() : Affine{};
    const Vec2 a = frame.Apply(from);
    const Vec2 b = frame.Apply(to);
    o->SetRaw(Num::pos_x, o->Get(Num::pos_x) + (b.x - a.x));
    o->SetRaw(Num::pos_y, o->Get(Num::pos_y) + (b.y - a.y));
  }
  const std::string name = o->Name();
  Send(name, InputEvent::Drag, Sender(name, to));
}

void InputSystem::PointerTo(Vec2 p) {
  const Vec2 old = std::exchange(pointer_, p);
  if (Dragging() && (old.x != p.x || old.y != p.y)) FollowPointer(old, p);
  UpdateHover();
}

void InputSystem::BeginDrag(const std::string& name) {
  state_->candidate.clear();
  state_->dragged = name;
  Send(name, InputEvent::DragStart, Sender(name, pointer_));
}

bool InputSystem::MouseMove(Vec2 p) {
  if (!enabled_) return false;
  // The drag starts where the button went down, then follows to `p`.
  if (button_ && !state_->candidate.empty() && !Dragging())
    BeginDrag(std::string(state_->candidate));
  PointerTo(p);
  return true;
}

bool InputSystem::MouseDown(Vec2 p) {
  if (!enabled_) return false;
  PointerTo(p);
  button_ = true;
  state_->candidate.clear();
  // A picked object (no real drag) is dropped by the next press, which then
  // reaches nothing else.
  if (const Object* d = DraggedObject(); d && !d->Flag(Num::realdrag)) {
    picked_at_.reset();
    Drop(p);
    return true;
  }
  const Object* top = hits_.Top(p);
  if (!top) return true;
  const std::string name = top->Name();
  if (top->Kind() == ObjectKind::Ted) state_->focused = name;
  Send(name, InputEvent::MouseDown, Sender(name, p));
  const Object* pressed = scene_.Find(name);
  if (!pressed || !pressed->Flag(Num::drag) || !button_ || Dragging()) return true;
  if (pressed->Flag(Num::realdrag)) {
    state_->candidate = name;  // starts when the pointer moves
    return true;
  }
  BeginDrag(name);
  if (Dragging()) picked_at_ = p;
  return true;
}

bool InputSystem::HeldAway(Vec2 p) const {
  if (!picked_at_) return false;
  const double dx = p.x - picked_at_->x;
  const double dy = p.y - picked_at_->y;
  return dx * dx + dy * dy > kHeldDropDistance * kHeldDropDistance;
}

bool InputSystem::MouseUp(Vec2 p) {
  if (!enabled_) return false;
  PointerTo(p);
  button_ = false;
  state_->candidate.clear();
  // A picked object that the press took and the held button carried away
  // drops where the button is let go; let go where it was pressed, it stays
  // picked until the next press.
  const bool held_away = HeldAway(p);
  picked_at_.reset();
  if (const Object* d = DraggedObject(); d && (d->Flag(Num::realdrag) || held_away)) Drop(p);
  if (const Object* top = hits_.Top(p)) {
    const std::string name = top->Name();
    Send(name, InputEvent::MouseUp, Sender(name, p));
  }
  UpdateHover();  // the dropped object is no longer looked through
  return true;
}

void InputSystem::Drop(Vec2 p) {
  const Object* d = DraggedObject();
  if (!d) return;
  const Object* below = hits_.Top(p, d);
  Value sender = Sender(d->Name(), p);
  sender["target"] = below ? below->Name() : std::string();
  // Ended first, so that the drop handler may start a new drag.
  const std::string name = std::exchange(state_->dragged, std::string());
  Send(name, InputEvent::Drop, sender);
}

bool InputSystem::Leave() {
  if (!enabled_) return false;
  const std::string old = std::exchange(state_->hovered, std::string());
  if (!old.empty()) Send(old, InputEvent::MouseLeave, Sender(old, pointer_));
  return true;
}

bool InputSystem::KeyPress(int code, KeyModifiers mods) {
  if (!enabled_) return false;
  if (mods.alt && code == keys::kF1) {
    if (alt_f1_sink_) invoker_.Call(kPlatformOwner, "alt-f1 sink", alt_f1_sink_);
    return true;
  }
  if (code == keys::kBackspace) TypeText("\b");
  if (code == keys::kEnter) {
    if (const Object* field = FocusedField()) {
      const std::string name = field->Name();
      Send(name, InputEvent::EnterKey, Sender(name, pointer_));
    }
  }
  if (key_sink_) invoker_.Call(kPlatformOwner, "key sink", key_sink_, code);
  return true;
}

bool InputSystem::TypeText(std::string_view text) {
  if (!enabled_) return false;
  Object* field = FocusedField();
  if (!field) return true;
  std::string s = field->Get(Str::text);
  const bool masked = field->Flag(Num::mask);
  for (const char c : text) {
    if (c == '\b') {
      if (!s.empty()) s.pop_back();
    } else if (c >= 0x20 && c <= 0x7e) {
      s.push_back(masked ? '*' : c);
    }
  }
  field->SetRaw(Str::text, std::move(s));
  return true;
}

bool InputSystem::StartDrag(std::string_view object) {
  if (game_drags_suppressed_) return false;
  if (!scene_.Find(object)) {
    scene_.Trace("start drag", object);
    return false;
  }
  if (state_->dragged == object) return true;  // also stops a DragStart handler looping
  BeginDrag(std::string(object));
  return true;
}

void InputSystem::StopDrag() {
  if (!game_drags_suppressed_) EndDrag();
}

void InputSystem::EndDrag() {
  state_->dragged.clear();
  state_->candidate.clear();
  picked_at_.reset();
}

bool InputSystem::Call(std::string_view object, InputEvent e, const Value& sender) {
  if (!scene_.Find(object)) {
    scene_.Trace(fmt::format("call {}", InputEventName(e)), object);
    return false;
  }
  return Send(object, e, sender);
}

std::optional<Vec2> InputSystem::PointerIn(std::string_view object) const {
  return scene_.SceneToLocal(object, pointer_);
}

}  // namespace platform
