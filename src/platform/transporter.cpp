/*
 * Moves scene objects along timed flights. A public call looks its objects up by name and hands a
 * Flight to Begin, which drops the object's earlier flight and notes the start, the aim and the
 * duration. Tick then drives Advance, which writes position and scale through the scene and, at
 * the end of the duration, either calls Land or keeps following the pointer. Flights hold plain
 * Object pointers, so the delete listener ends the flights of a deleted object and clears it
 * wherever it is a target.
 */
#include "platform/transporter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/easing.h"
#include "platform/time_slack.h"

namespace platform {

namespace {

// The factor is not clamped: 0 gives a, 1 gives b, and from 100 to 300 at 0.25 gives 150.
Vec2 Lerp(Vec2 a, Vec2 b, double e) { return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e}; }

// Walks up from o to its topmost parent. An object contains itself, and null is contained in
// nothing.
bool Contains(const Object& root, const Object* o) {
  for (; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

Transporter::Transporter(SceneGraph& scene, Invoker& invoker,
                         std::function<Vec2()> pointer_in_scene)
    : scene_(scene), invoker_(invoker), pointer_(std::move(pointer_in_scene)) {
  // The weak pointer expires with alive_, so a listener call that comes after the transporter is
  // destroyed returns before it touches this.
  std::weak_ptr<bool> alive = alive_;
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) OnDelete(o);
  });
}

double Transporter::FlightTime(double distance) {
  if (!std::isfinite(distance)) return kMaxTime;
  // 600 pixels take 600 / 1200 = 0.5 s; 60 pixels would take 0.05 s and are raised to 0.25; 2400
  // would take 2 s and are cut to 1.
  return std::clamp(std::abs(distance) / kSpeed, kMinTime, kMaxTime);
}

Object* Transporter::Flyer(std::string_view object, std::string_view op) const {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace(op, object);
    return nullptr;
  }
  if (scene_.IsRoot(o)) {
    scene_.GetLog().Write(fmt::format("transporter: {}: '{}' is a root", op, object));
    return nullptr;
  }
  return o;
}

Object* Transporter::Target(Object& flyer, std::string_view target, std::string_view op) const {
  Object* t = scene_.Find(target);
  if (!t) {
    scene_.Trace(op, target);
    return nullptr;
  }
  // Landing attaches the flyer under the target, so a target that is the flyer itself or one of
  // its descendants would close a loop in the tree.
  if (Contains(flyer, t)) {
    scene_.GetLog().Write(fmt::format("transporter: {}: '{}' cannot land inside itself ('{}')", op,
                                      flyer.Name(), target));
    return nullptr;
  }
  return t;
}

Vec2 Transporter::ScenePos(const Object& o) const { return scene_.WorldTransform(o).Apply({0, 0}); }

// Positions are stored relative to the parent, so a scene point has to go back through the
// parent's transform before it can be written to an object. For an object with no parent the two
// frames are the same.
std::optional<Vec2> Transporter::InParentFrame(const Object& o, Vec2 scene) const {
  const Object* p = o.Parent();
  if (!p) return scene;
  const Affine w = scene_.WorldTransform(*p);
  // Under a parent shrunk to nothing no place in the scene can be reached.
  if (std::abs(w.a * w.d - w.b * w.c) < 1e-12) return std::nullopt;
  return w.Inverse().Apply(scene);
}

void Transporter::LiftAboveScene(Object& o) {
  const Object* layer = scene_.Find(roots::kInterface);
  // Has to run before Begin, which reads the start position in the frame of the parent the object
  // flies under. An object already inside the interface layer stays where it is.
  if (layer && !Contains(*layer, &o)) scene_.Attach(o.Name(), roots::kInterface, true);
}

bool Transporter::FlyToHolder(std::string_view object, std::string_view holder, bool show_target,
                              std::function<void()> on_end) {
  Object* o = Flyer(object, "fly to holder");
  // The target is looked up only once the flyer is found, so a bad flyer name leaves one message
  // rather than two.
  Object* t = o ? Target(*o, holder, "fly to holder") : nullptr;
  if (!t) return false;
  LiftAboveScene(*o);
  Flight f;
  f.kind = FlightKind::ToHolder;
  f.object = o;
  f.target = t;
  f.show_target = show_target;
  return Begin(std::move(f), std::move(on_end), 1.0);
}

bool Transporter::FollowCursor(std::string_view object, std::function<void()> on_end) {
  Object* o = Flyer(object, "follow cursor");
  if (!o) return false;
  Flight f;
  f.kind = FlightKind::ToCursor;
  f.object = o;
  return Begin(std::move(f), std::move(on_end), 1.0);
}

bool Transporter::FlyBack(std::string_view object, std::string_view holder, double end_scale,
                          std::function<void()> on_end) {
  Object* o = Flyer(object, "fly back");
  Object* t = o ? Target(*o, holder, "fly back") : nullptr;
  if (!t) return false;
  // Checked before Begin, so a refused call leaves the object's current flight running.
  if (!std::isfinite(end_scale)) {
    scene_.GetLog().Write(
        fmt::format("transporter: fly back of '{}': the end scale is not a number", object));
    return false;
  }
  Flight f;
  f.kind = FlightKind::Back;
  f.object = o;
  f.target = t;
  f.end_scale = end_scale;
  return Begin(std::move(f), std::move(on_end), 1.0);
}

bool Transporter::FlyToTaskPanel(std::string_view object, std::string_view target,
                                 std::function<void()> on_end) {
  Object* o = Flyer(object, "fly to task panel");
  Object* t = o ? Target(*o, target, "fly to task panel") : nullptr;
  if (!t) return false;
  LiftAboveScene(*o);
  Flight f;
  f.kind = FlightKind::ToTaskPanel;
  f.object = o;
  f.target = t;
  // The factor applies after the time limits: 600 pixels take 0.5 * 0.6 = 0.3 s, and the shortest
  // flight here is 0.15 s.
  return Begin(std::move(f), std::move(on_end), kTaskPanelFactor);
}

// Distance is measured between scene positions, while start and aim are kept in the parent's
// frame, so a scaled parent does not change the flight time.
bool Transporter::Begin(Flight f, std::function<void()> on_end, double time_factor) {
  Object& o = *f.object;
  Kill(&o);
  flights_.Compact();
  const Vec2 goal = f.target ? ScenePos(*f.target) : Pointer();
  const Vec2 from = ScenePos(o);
  f.start = {o.Get(Num::pos_x), o.Get(Num::pos_y)};
  f.start_scale = {o.Get(Num::scale_x), o.Get(Num::scale_y)};
  // When the parent's transform cannot be inverted the aim is the start, so the object holds its
  // place until Advance can work out a real aim.
  f.aim = InParentFrame(o, goal).value_or(f.start);
  f.duration = FlightTime(std::hypot(goal.x - from.x, goal.y - from.y)) * time_factor;
  // The owner is taken now because the callback runs later, from Tick, when another owner may be
  // current.
  f.on_end = {invoker_.CurrentOwner(), std::move(on_end)};
  flights_.Add(std::move(f));
  return true;
}

bool Transporter::Stop(FlightKind kind, std::string_view object) {
  // An unknown name gives null, which matches no flight, since Begin is reached only with an
  // object that was found.
  const Object* o = scene_.Find(object);
  const bool stopped =
      flights_.EndWhere([&](const Flight& f) { return f.object == o && f.kind == kind; });
  flights_.Compact();
  return stopped;
}

void Transporter::StopAll(std::string_view object) {
  if (const Object* o = scene_.Find(object)) Kill(o);
  flights_.Compact();
}

bool Transporter::IsFlying(std::string_view object) const {
  const Object* o = scene_.Find(object);
  return o && flights_.Find([o](const Flight& f) { return f.object == o; });
}

std::size_t Transporter::Count() const { return flights_.Live(); }

std::size_t Transporter::Finishing() const {
  return flights_.CountWhere([this](const Flight& f) {
    return f.kind != FlightKind::ToCursor && f.object && scene_.Advances(*f.object);
  });
}

void Transporter::Tick(double dt) {
  flights_.Tick([&](Flight& f) { Advance(f, dt); });
}

void Transporter::Advance(Flight& f, double dt) {
  // Time does not count while the object is still, so the flight later goes on from the same
  // point.
  if (!scene_.Advances(*f.object)) return;
  f.elapsed += dt;
  const bool done = f.elapsed + kTimeSlack >= f.duration;
  // The last step uses exactly 1, so the object ends on the aim whatever the easing returns near
  // its end.
  const double e = done ? 1.0 : Ease(kEasing, f.elapsed / f.duration);
  const bool to_cursor = f.kind == FlightKind::ToCursor;
  if (to_cursor || f.target) {
    const Vec2 goal = to_cursor ? Pointer() : ScenePos(*f.target);
    // The goal is read again at each step, so a moving holder or pointer is followed. With the
    // target deleted or out of reach, the last aim stays in use.
    if (const auto aim = InParentFrame(*f.object, goal)) f.aim = *aim;
  }
  const Vec2 p = Lerp(f.start, f.aim, e);
  scene_.SetNum(*f.object, Num::pos_x, p.x);
  scene_.SetNum(*f.object, Num::pos_y, p.y);
  if (f.kind == FlightKind::Back) {
    scene_.SetNum(*f.object, Num::scale_x, f.start_scale.x + (f.end_scale - f.start_scale.x) * e);
    scene_.SetNum(*f.object, Num::scale_y, f.start_scale.y + (f.end_scale - f.start_scale.y) * e);
  }
  if (!done) return;
  if (f.kind != FlightKind::ToCursor) {
    Land(f);
  } else if (!f.arrived) {
    // It keeps following the pointer after it has reached it.
    f.arrived = true;
    // Moved out before the call, as the callback may itself stop or replace this flight. Later
    // ticks keep done true and the factor at 1, which holds the object on the pointer.
    const OwnedCallback reached = std::move(f.on_end);
    invoker_.Call(reached, fmt::format("arrival at the cursor of '{}'", f.object->Name()));
  }
}

void Transporter::Land(Flight& f) {
  Object* o = f.object;
  Object* t = f.target;
  const OwnedCallback done = std::move(f.on_end);
  // The flight ends before its callback runs, so the callback can begin another flight of the same
  // object.
  flights_.End(f);
  if (t) {
    if (o->Parent() != t) scene_.Attach(o->Name(), t->Name());
    // Zeroed after the attach, because the position is relative to the parent: (0, 0) is now the
    // holder's origin, the point the flight was aimed at.
    scene_.SetNum(*o, Num::pos_x, 0.0);
    scene_.SetNum(*o, Num::pos_y, 0.0);
    if (f.show_target) {
      // A holder waiting for its item is hidden or held at scale 0.
      scene_.SetNum(*t, Num::visible, 1.0);
      if (t->Get(Num::scale_x) == 0.0) scene_.SetNum(*t, Num::scale_x, 1.0);
      if (t->Get(Num::scale_y) == 0.0) scene_.SetNum(*t, Num::scale_y, 1.0);
    }
  } else {
    scene_.GetLog().Write(
        fmt::format("transporter: the target of '{}' is gone; it stays where it is", o->Name()));
  }
  if (f.kind == FlightKind::Back) {
    // Set again after the attach, so the end scale holds under the new parent as well.
    scene_.SetNum(*o, Num::scale_x, f.end_scale);
    scene_.SetNum(*o, Num::scale_y, f.end_scale);
  }
  // Runs even when the target was deleted on the way, so whoever waits for the landing goes on.
  invoker_.Call(done, fmt::format("flight end of '{}'", o->Name()));
}

void Transporter::Kill(const Object* o) {
  flights_.EndWhere([o](const Flight& f) { return f.object == o; });
}

// A flight of the deleted object ends without its callback. A flight towards it goes on to its
// last aim and lands there with no holder.
void Transporter::OnDelete(const Object& o) {
  Kill(&o);
  flights_.ForEach([&o](Flight& f) {
    if (f.target == &o) f.target = nullptr;
  });
  flights_.Compact();
}

}  // namespace platform
