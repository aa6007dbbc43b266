/*
 * Draws temporary objects under the current place and measures processor time for the trace. Each
 * drawing call asks Overlay for its object, gives up quietly when there is none, sets the geometry
 * or text and ends in Show, which colours the object and schedules its fade and deletion. The
 * stopwatch is independent of the overlays and shares only the world with them.
 */
#include "game/toolkit/debug_overlays.h"

#include <ctime>

#include "game/shared/hubs.h"
#include "game/toolkit/developer_looks.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

constexpr double kFadeOut = 0.25;

}  // namespace

std::optional<std::string> DebugOverlays::Overlay(const std::string& kind,
                                                  const std::string& name) {
  if (!IsCheatBuild(world_.platform()) || world_.hubs().ld.IsLdCheater() != true)
    return std::nullopt;
  const auto place = place_();
  platform::SceneGraph& scene = world_.platform().scene();
  if (!place || !scene.Exists(*place)) return std::nullopt;
  const bool text = kind == "text" || kind == "texttarget";
  // Kind, place and name together identify an overlay, so drawing again under the same name reuses
  // the live object instead of adding another. "text" and "texttarget" differ in kind and so never
  // share a label.
  const std::string obj =
      std::string(text ? "txt" : "spr") + "_common_impl_debag_" + kind + "_" + *place + "_" + name;
  if (scene.Exists(obj)) return obj;
  if (!scene.Create(text ? platform::ObjectKind::Txt : platform::ObjectKind::Spr, obj, *place))
    return std::nullopt;
  scene.SetParams(obj, {{"input", 0}, {"pos_z", 99}});
  if (text)
    scene.SetParams(obj, {{"font", kDeveloperFont}, {"raw_text", 1}, {"outline", 2}});
  else if (kind == "line")
    scene.SetParams(obj, {{"scale_y", 2}, {"drawoff_x", 1}, {"res", kDeveloperBackRes}});
  else
    scene.SetParams(obj, {{"scale_x", 2}, {"scale_y", 2}, {"res", kDeveloperBackRes}});
  return obj;
}

void DebugOverlays::Show(const std::string& obj, const DebugDrawOptions& how) {
  platform::Platform& p = world_.platform();
  p.scene().SetParams(obj, {{"color_r", how.r.value_or(1.0)},
                            {"color_g", how.g.value_or(1.0)},
                            {"color_b", how.b.value_or(1.0)}});
  // With the default time of 1 the object stays opaque for one second, fades over the next quarter
  // and is deleted at 1.25 seconds. The callback holds the name by copy because it outlives this
  // call.
  const double t = how.time.value_or(1.0);
  platform::SceneGraph& scene = p.scene();
  p.tracks().Play(obj, TrackTarget::Of(Num::alp),
                  {{0.0, 0, {1}}, {t, 1, {1}}, {t + kFadeOut, 1, {0}}}, false,
                  [&scene, obj] { scene.Delete(obj); });
}

void DebugOverlays::Line(const std::string& name, double x1, double y1, double x2, double y2,
                         const DebugDrawOptions& how) {
  const auto obj = Overlay("line", name);
  if (!obj) return;
  const AngGipResult seg = AngGip(x1, y1, x2, y2, std::nullopt);
  world_.platform().scene().SetParams(
      *obj, {{"pos_x", x1}, {"pos_y", y1}, {"ang", seg.ang}, {"scale_x", seg.len / 2}});
  Show(*obj, how);
}

void DebugOverlays::Dot(const std::string& name, double x, double y, const DebugDrawOptions& how) {
  const auto obj = Overlay("dot", name);
  if (!obj) return;
  world_.platform().scene().SetParams(*obj, {{"pos_x", x}, {"pos_y", y}});
  Show(*obj, how);
}

void DebugOverlays::Text(const std::string& name, double x, double y, const Value& value,
                         const DebugDrawOptions& how) {
  const auto obj = Overlay("text", name);
  if (!obj) return;
  // A changed text leaves its old picture unused.
  world_.platform().ReleaseUnused();
  world_.platform().scene().SetParams(
      *obj, {{"pos_x", x}, {"pos_y", y}, {"text", DeveloperText(value)}});
  Show(*obj, how);
}

void DebugOverlays::TextTarget(const Value& value, const std::string& target,
                               const DebugDrawOptions& how) {
  const auto obj = Overlay("texttarget", target);
  if (!obj) return;
  platform::Platform& p = world_.platform();
  const auto place = place_();
  // The target may hang elsewhere in the scene, so its position is converted into the coordinates
  // of the place that holds the label.
  const auto at = place ? p.scene().PlacementIn(target, *place) : std::nullopt;
  // The label is moved and the next pass scheduled only while the target exists and can be placed.
  // Once it is gone no new pass is queued, and the Show below gives the label its final fade.
  if (p.scene().Exists(target) && at) {
    p.ReleaseUnused();
    p.scene().SetParams(*obj,
                        {{"pos_x", at->x}, {"pos_y", at->y}, {"text", DeveloperText(value)}});
    // An empty track ends on the next tick: the label's own clock for the next look.
    p.tracks().Play(*obj, TrackTarget::Of(Num::ang), {{0.0, 0, {0}}, {0.0, 0, {0}}}, false,
                    [this, value, target, how] { TextTarget(value, target, how); });
  }
  Show(*obj, how);
}

double Stopwatch::ProcessorSeconds() {
  // The cast comes before the division, as an integer division could drop the fraction of a
  // second.
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Stopwatch::Start(std::optional<std::string> name) {
  started_ = true;
  name_ = std::move(name);
  start_ = ProcessorSeconds();
}

// Logs the time since Start without resetting it, so it can be called repeatedly for intermediate
// readings. Before the first Start it does nothing.
void Stopwatch::Show() {
  if (!started_) return;
  world_.hubs().ld.LogTrace({"Clock " + name_.value_or(""), ProcessorSeconds() - start_});
}

void Stopwatch::Stop() {
  if (!started_) return;
  Show();
  start_ = 0.0;
}

// Logs the finished lap under its old name, then begins a new one without a name. If the watch was
// never started, it simply starts.
void Stopwatch::Restart() {
  Stop();
  Start(std::nullopt);
}

}  // namespace game::toolkit
