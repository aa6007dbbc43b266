#include "platform/injector.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/hit_test.h"

namespace platform {

namespace {

// Enough for any drag a test or the bot makes; a wild count must not hang.
constexpr int kMaxDragSteps = 10000;

}  // namespace

void Injector::Trace(std::string_view text) const {
  scene_.GetLog().Write(fmt::format("injector: {}", text));
}

std::optional<Vec2> Injector::ReachablePoint(std::string_view op, std::string_view object) const {
  const Object* o = scene_.Find(object);
  if (!o) {
    Trace(fmt::format("{}: no object '{}'", op, object));
    return std::nullopt;
  }
  const Vec2 p = InputAreaCentre(scene_, *o);
  const Object* top = input_.HitAt(p);  // what play would hit, through the same index
  if (top == o) return p;
  if (top)
    Trace(
        fmt::format("{}: '{}' is covered by '{}' at ({}, {})", op, object, top->Name(), p.x, p.y));
  else
    Trace(fmt::format("{}: '{}' takes no input at ({}, {})", op, object, p.x, p.y));
  return std::nullopt;
}

bool Injector::Click(double x, double y) {
  if (!input_.Enabled()) {
    Trace("click: input is off");
    return false;
  }
  input_.MouseMove({x, y});
  input_.MouseDown({x, y});
  input_.MouseUp({x, y});
  return true;
}

bool Injector::Click(std::string_view object) {
  const auto p = ReachablePoint("click", object);
  return p && Click(p->x, p->y);
}

bool Injector::Drag(std::string_view from_object, std::string_view to_object) {
  const auto from = ReachablePoint("drag", from_object);
  if (!from) return false;
  const Object* to = scene_.Find(to_object);
  if (!to) {
    Trace(fmt::format("drag: no object '{}'", to_object));
    return false;
  }
  return Drag(*from, InputAreaCentre(scene_, *to), kObjectDragSteps);
}

bool Injector::Drag(Vec2 from, Vec2 to, int steps) {
  if (!input_.Enabled()) {
    Trace("drag: input is off");
    return false;
  }
  steps = std::clamp(steps, 1, kMaxDragSteps);
  input_.MouseMove(from);
  input_.MouseDown(from);
  // A picked object (no real drag) is carried with the button up, as a
  // player clicks it, moves and clicks the place. A real drag that the press
  // started keeps the button held.
  const bool picked = input_.Dragging() && !DraggingReal();
  if (picked) input_.MouseUp(from);
  bool dragged = picked;
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Vec2 p =
        i == steps ? to : Vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    input_.MouseMove(p);
    dragged = dragged || input_.Dragging();
  }
  if (picked && input_.Dragging()) input_.MouseDown(to);
  input_.MouseUp(to);
  if (!dragged) Trace(fmt::format("drag: nothing was dragged from ({}, {})", from.x, from.y));
  return dragged;
}

bool Injector::DraggingReal() const {
  const Object* o = input_.Dragging() ? scene_.Find(input_.Dragged()) : nullptr;
  return o && o->Flag(Num::realdrag);
}

bool Injector::DragThrough(const std::vector<std::string>& objects) {
  if (objects.empty()) return false;
  const auto from = ReachablePoint("drag through", objects.front());
  if (!from) return false;
  input_.MouseMove(*from);
  input_.MouseDown(*from);
  Vec2 last = *from;
  bool all = true;
  for (std::size_t i = 1; i < objects.size() && all; ++i) {
    const Object* o = scene_.Find(objects[i]);
    all = o != nullptr;
    if (!o) {
      Trace(fmt::format("drag through: no object '{}'", objects[i]));
      break;
    }
    last = InputAreaCentre(scene_, *o);
    input_.MouseMove(last);
  }
  // Released in every case, so that no drag outlives the call.
  input_.MouseUp(last);
  return all;
}

}  // namespace platform
