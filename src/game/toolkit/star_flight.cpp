/*
 * Plays a chain of timed animations in which an object gives way to a sparkle that flies to a
 * target. FlyStarMode fixes both end points and shrinks the object while the star grows; the
 * star's scale track ends in Fly, whose position track ends in Arrive. Arrive may shrink and fade
 * the target, and func_end comes last. Target and parameters travel by value in the callbacks, so
 * the class stores nothing between steps.
 */
#include "game/toolkit/star_flight.h"

#include <numbers>

#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;
using platform::Vec2;

// Without a full record the target is cleared on arrival; a full record that leaves isClearTarget
// unset keeps its target, as Arrive reads that as false.
StarFlightParams Resolve(const StarFlightArgs& args) {
  if (const auto* record = std::get_if<StarFlightParams>(&args)) return *record;
  StarFlightParams params;
  if (const auto* end = std::get_if<EndFn>(&args)) params.func_end = *end;
  params.isClearTarget = true;
  return params;
}

}  // namespace

void StarFlight::FlyStarMode(const std::string& obj, const Value& target,
                             const StarFlightArgs& args) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(obj)) return;
  const StarFlightParams params = Resolve(args);
  const std::string root = params.root.value_or(std::string(kTopLayer));
  // Without a root given, points are measured on the scene.
  const std::string frame = params.root ? root : std::string();
  const auto start = scene.PlacementIn(obj, frame);
  const Vec2 from = start ? Vec2{start->x, start->y} : Vec2{};
  // A target that can't be resolved leaves the end point at the start, so the star spins where it
  // is.
  Vec2 to = from;
  if (target.is_string()) {
    if (const auto at = scene.PlacementIn(target.get<std::string>(), frame)) to = {at->x, at->y};
  } else if (const auto point = PointOf(target)) {
    to = *point;
  }

  p.tracks().Play(obj, TrackTarget::ScalePair(), {{0.0, 0, {1, 1}}, {0.3, 0, {0, 0}}}, false);
  // The start point was measured under the old parent, so it must be read before this and written
  // back after it.
  scene.Attach(obj, root);
  scene.SetParams(obj, {{"pos_z", kZ}, {"pos_x", from.x}, {"pos_y", from.y}, {"input", 0}});

  const std::string star = obj + "_star";
  // The name is derived from obj and Arrive doesn't delete the star, so one may remain from an
  // earlier flight of the same object.
  if (scene.Exists(star)) scene.Delete(star);
  if (!scene.Create(platform::ObjectKind::Spr, star, root)) return;
  scene.SetParams(star, {{"res", std::string(kSparkle)},
                         {"pos_z", kZ},
                         {"pos_x", from.x},
                         {"pos_y", from.y},
                         {"alp", 0}});
  p.tracks().Play(star, TrackTarget::Of(Num::alp), {{0.0, 0, {0}}, {0.3, 0, {1}}}, false);
  p.tracks().Play(star, TrackTarget::ScalePair(),
                  {{0.0, 0, {0, 0}}, {0.195, 0, {2, 2}}, {0.3, 0, {1, 1}}}, false,
                  [this, star, to, target, params] { Fly(star, to, target, params); });
}

void StarFlight::Fly(const std::string& star, Vec2 to, const Value& target,
                     const StarFlightParams& params) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(star)) return;
  world_.hubs().ld.FxBlickAnmObj(star, false, {});
  const double x = p.scene().GetNum(star, Num::pos_x), y = p.scene().GetNum(star, Num::pos_y);
  p.tracks().Play(star, TrackTarget::ScalePair(),
                  {{0.0, 0, {1, 1}}, {0.2975, 0, {1, 1}}, {0.35, 0, {0, 0}}}, false);
  p.tracks().Play(star, TrackTarget::Of(Num::ang),
                  {{0.0, 0, {0}}, {0.35, 0, {4 * std::numbers::pi}}}, false);
  p.tracks().Play(star, TrackTarget::Pos(), {{0.0, 0, {x, y}}, {0.35, 1, {to.x, to.y}}}, false,
                  [this, target, params] { Arrive(target, params); });
}

void StarFlight::Arrive(const Value& target, const StarFlightParams& params) {
  platform::Platform& p = world_.platform();
  if (target.is_string() && params.isClearTarget.value_or(false) &&
      p.scene().Exists(target.get<std::string>())) {
    const std::string name = target.get<std::string>();
    p.tracks().Play(name, TrackTarget::ScalePair(), {{0.0, 0, {1, 1}}, {0.4, 1, {0, 0}}}, false);
    // Both tracks last 0.4 s, so func_end on this one comes when the target has shrunk and faded,
    // about 0.3 + 0.35 + 0.4 = 1.05 s after the call to FlyStarMode.
    p.tracks().Play(name, TrackTarget::Of(Num::alp), {{0.0, 0, {1}}, {0.4, 1, {0}}}, false,
                    params.func_end);
    return;
  }
  if (params.func_end) params.func_end();
}

}  // namespace game::toolkit
