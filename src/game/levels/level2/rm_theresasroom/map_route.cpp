/*
 * Puts the route puzzle on screen: it clones the roads from one template sprite, binds the points
 * and animates the moves. A click appends its point to the model's route with the lock on, then
 * grows the road; the end of that animation reaches EventEnd, which saves, restarts or wins.
 * Restart and the skip play their own animations and end in the same EventEnd. Enter does nothing
 * until Attach has given the world. The callbacks capture `this`, so the object must stay where it
 * was constructed.
 */
#include "game/levels/level2/rm_theresasroom/map_route.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level2 {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

namespace {

constexpr const char* kMoveSound = "audio/level2/aud_move_point";

ContentActions Act(World& world) { return ContentActions(world, MapRoute::kName); }

}  // namespace

std::string MapRoute::Point(int v) { return fmt::format("obj_map2_point_{}", v); }
std::string MapRoute::Light(int v) { return fmt::format("spr_map2_point_{}_light", v); }
std::string MapRoute::Road(int k) { return fmt::format("spr_map2_line_{}", k); }

// The roads are left out because Build makes them at run time as clones of the template.
std::vector<std::string> MapRoute::Objects() {
  std::vector<std::string> out = {kRoot, kTemplate};
  for (int v = 1; v <= kPoints; ++v) {
    out.push_back(Point(v));
    out.push_back(Light(v));
  }
  return out;
}

MapRoute::MapRoute()
    : puzzle_(PuzzleSpec{.name = kName,
                         .room = kRoom,
                         .zone = kZone,
                         .layer = kRoot,
                         .saved_field = kSavedField,
                         .skip = [this] { SkipRoute(); },
                         .reset = [this] { Restart(); }},
              state_) {}

void MapRoute::Attach(World& world, StepFn after_win) {
  world_ = &world;
  after_win_ = std::move(after_win);
}

bool MapRoute::Available() const {
  if (!world_) return false;
  const ContentActions act = Act(*world_);
  return !act.Done(kWin) && act.ParentsDone(kWin);
}

ZoneHooks MapRoute::Hooks() {
  return {.Open =
              [this] {
                if (Available()) Enter();
              },
          .Close =
              [this] {
                // After the win Available() is false, and nothing is left to hide: Win hides the
                // mini-game before it marks the event done.
                if (Available()) Act(*world_).HideMiniGame(kName);
              }};
}

void MapRoute::Enter() {
  if (!world_ || Act(*world_).Done(kWin)) return;
  if (!built_) Build();
  Act(*world_).ShowMiniGame(kName);
}

platform::Vec2 MapRoute::Position(int v) const {
  return v >= 1 && v <= kPoints ? positions_[v] : platform::Vec2{};
}

void MapRoute::Build() {
  built_ = true;
  World& world = *world_;
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Value* saved = puzzle_.Saved(world);
  // A missing and a rejected save both start at point 1, but only the rejected one is overwritten
  // here, so that the next load does not meet it again.
  if (!saved || !state_.Load(*saved)) {
    state_.Reset();
    if (saved) {
      world.log().Write("map2: saved route is not a start of the way; it starts over");
      puzzle_.Save(world);
    }
  }
  ApplyEndState(world, {GateOn(kRoot)});
  // The order matters: PlaceRoad measures from these positions, and it clones the template, which
  // may go only after the last road is placed.
  for (int v = 1; v <= kPoints; ++v)
    positions_[v] = {scene.GetNum(Point(v), Num::pos_x), scene.GetNum(Point(v), Num::pos_y)};
  for (int k = 1; k <= static_cast<int>(MapRouteModel::kRoads.size()); ++k) PlaceRoad(k);
  scene.Delete(kTemplate);
  // Roads already travelled appear at full length without growing: a loaded {1, 2, 5} shows roads
  // 1 and 5.
  for (std::size_t i = 1; i < model_.route.size(); ++i)
    scene.SetNum(Road(MapRouteModel::RoadBetween(model_.route[i - 1], model_.route[i])), Num::alp,
                 1.0);
  Bind();
  UpdateInputs();
}

void MapRoute::PlaceRoad(int k) {
  platform::SceneGraph& scene = world_->platform().scene();
  const auto& [a, b] = MapRouteModel::kRoads[k - 1];
  const platform::Vec2 p1 = Position(a);
  const platform::Vec2 p2 = Position(b);
  const double length = std::hypot(p1.x - p2.x, p1.y - p2.y);
  // Each road is two clones, the line and its glow. Their names must match what Road(k) builds,
  // since the later fades and tracks find them by it.
  for (const std::string& suffix : {fmt::format("_{}", k), fmt::format("_{}_light", k)}) {
    if (!scene.Clone(kTemplate, suffix, kRoot)) continue;
    const std::string road = std::string(kTemplate) + suffix;
    scene.SetNum(road, Num::pos_x, (p1.x + p2.x) / 2.0);
    scene.SetNum(road, Num::pos_y, (p1.y + p2.y) / 2.0);
    // The swapped atan2 arguments plus a quarter turn give a level road the angle 0: from (0, 0)
    // to (130, 0) it is atan2(-130, 0) + pi/2 = 0. Its scale is then 130 / 13 = 10.
    scene.SetNum(road, Num::ang, std::atan2(p1.x - p2.x, p1.y - p2.y) + std::numbers::pi / 2.0);
    scene.SetNum(road, Num::scale_x, length / kLength);
    scene.SetNum(road, Num::alp, 0.0);
  }
  const std::string glow = Road(k) + "_light";
  scene.SetNum(glow, Num::color_r, 0.0);
  scene.SetNum(glow, Num::color_g, 1.0);
  scene.SetNum(glow, Num::color_b, 0.0);
  scene.SetNum(glow, Num::blend, 2.0);
}

void MapRoute::Bind() {
  platform::Platform& p = world_->platform();
  const auto handler = [&p](std::function<void()> fn) {
    return platform::Handler{p.lifetime().Current(),
                             [fn = std::move(fn)](const platform::Value&) { fn(); }};
  };
  for (int v = 1; v <= kPoints; ++v) {
    const std::string point = Point(v);
    if (!p.scene().Exists(point)) continue;
    p.scene().SetHandler(point, platform::InputEvent::MouseEnter,
                         handler([this, v] { Hover(v, true); }));
    p.scene().SetHandler(point, platform::InputEvent::MouseLeave,
                         handler([this, v] { Hover(v, false); }));
    p.scene().SetHandler(point, platform::InputEvent::MouseDown, handler([this, v] { Click(v); }));
    p.scene().SetNum(point, Num::inputrect_init, 1.0);
    // The click area is a square of 80 around the point's own origin, from -40 to 40 on both axes.
    p.scene().SetNum(point, Num::inputrect_x, -40.0);
    p.scene().SetNum(point, Num::inputrect_y, -40.0);
    p.scene().SetNum(point, Num::inputrect_w, 80.0);
    p.scene().SetNum(point, Num::inputrect_h, 80.0);
    p.scene().SetNum(Light(v), Num::alp, v == model_.route.back() ? 1.0 : 0.0);
  }
}

// Has to follow every change of the route, as the inputs are plain numbers in the scene. After {1,
// 2, 5} points 4, 6, 8 and 9 take clicks.
void MapRoute::UpdateInputs() {
  platform::SceneGraph& scene = world_->platform().scene();
  for (int v = 1; v <= kPoints; ++v)
    scene.SetNum(Point(v), Num::input, model_.Takes(v) ? 1.0 : 0.0);
}

// Starts from the current alpha, so a fade that interrupts another does not jump. If the track
// cannot start, `end` runs at once; otherwise whatever waits for it would never go on.
void MapRoute::Fade(const std::string& object, double to, double seconds, StepFn end) const {
  TrackPlayer& tracks = world_->platform().tracks();
  const double from = world_->platform().scene().GetNum(object, Num::alp);
  tracks.Stop(object, TrackTarget::Of(Num::alp));
  const bool started =
      tracks.Play(object, TrackTarget::Of(Num::alp),
                  {{.time = 0.0, .v = {from}}, {.time = seconds, .v = {to}}}, false, end);
  if (!started && end) end();
}

void MapRoute::Hover(int v, bool on) {
  Act(*world_).Cursor(on ? "CURSOR_HAND" : "CURSOR_DEFAULT");
  // RoadBetween gives 0 when no road joins v to the route's end, and then nothing glows.
  if (const int k = MapRouteModel::RoadBetween(model_.route.back(), v))
    Fade(Road(k) + "_light", on ? 1.0 : 0.0, kGlowTime);
}

void MapRoute::Click(int v) {
  const ContentActions act = Act(*world_);
  // Held until EventEnd, so no second click can extend the route while the road is still growing.
  act.Lock(true);
  act.Sound(kMoveSound);
  // Read before the push, which makes v the new end.
  const int previous = model_.route.back();
  model_.route.push_back(v);
  world_->platform().scene().SetNum(Light(v), Num::alp, 0.0);
  Fade(Light(v), 1.0, kGlowTime);
  Fade(Light(previous), 0.0, kGlowTime);
  UpdateInputs();
  DrawRoad(previous, v, [this] { EventEnd(); });
}

void MapRoute::DrawRoad(int a, int b, StepFn then) {
  const int k = MapRouteModel::RoadBetween(a, b);
  if (!k) {
    if (then) then();
    return;
  }
  platform::Platform& p = world_->platform();
  const std::string road = Road(k);
  const platform::Vec2 from = Position(a);
  const platform::Vec2 to = Position(b);
  const double scale = std::hypot(from.x - to.x, from.y - to.y) / kLength;
  p.scene().SetNum(road, Num::alp, 1.0);
  // The road grows out of a until it reaches b.
  p.tracks().Play(road, TrackTarget::ScalePair(),
                  {{.time = 0.0, .v = {0.0, 1.0}}, {.time = kGrowTime, .v = {scale, 1.0}}}, false);
  // The centre moves to the midpoint while the width grows, which keeps one end on a: for (0, 0)
  // to (130, 0) it stops at x = 65 with scale 10. Of the two tracks only this one carries `then`,
  // so it runs once.
  const bool started =
      p.tracks().Play(road, TrackTarget::Pos(),
                      {{.time = 0.0, .v = {from.x, from.y}},
                       {.time = kGrowTime, .v = {(from.x + to.x) / 2.0, (from.y + to.y) / 2.0}}},
                      false, then);
  // After a click the route ends at the point under the cursor, and no road joins a point to
  // itself, so Hover would not put this glow out.
  Fade(road + "_light", 0.0, kGlowTime);
  if (!started && then) then();
}

void MapRoute::EventEnd() {
  const ContentActions act = Act(*world_);
  // A win returns with the lock still on; Win lets it go after its wait.
  if (model_.Won()) return Win();
  if (model_.Lost()) {
    act.Lock(false);
    return Restart();
  }
  // Also reached at the end of Restart, which saves the route {1} over the earlier progress.
  puzzle_.Save(*world_);
  act.Lock(false);
}

void MapRoute::Restart() {
  if (!built_) return;
  const ContentActions act = Act(*world_);
  act.Lock(true);
  state_.Reset();
  for (int k = 1; k <= static_cast<int>(MapRouteModel::kRoads.size()); ++k)
    Fade(Road(k), 0.0, kResetTime);
  TrackPlayer& tracks = world_->platform().tracks();
  for (int v = 1; v <= kPoints; ++v) {
    const std::string light = Light(v);
    const double from = world_->platform().scene().GetNum(light, Num::alp);
    // Every light goes out by 0.1, then point 1 alone comes back by 0.2, when the roads have faded
    // too and EventEnd unlocks.
    tracks.Play(light, TrackTarget::Of(Num::alp),
                {{.time = 0.0, .v = {from}},
                 {.time = kGlowTime, .v = {0.0}},
                 {.time = kResetTime, .v = {v == 1 ? 1.0 : 0.0}}},
                false);
  }
  UpdateInputs();
  act.After(kResetTime, [this] { EventEnd(); });
}

void MapRoute::SkipRoute() {
  if (!built_) return;
  Act(*world_).Lock(true);
  // Taken before the route is replaced, it tells DrawRest where to go on: with {1, 2, 5} it is 3,
  // so the first road drawn is 5 to 9.
  const std::size_t reached = model_.route.size();
  model_.route = kWinning;
  for (int v = 1; v <= kPoints; ++v) Fade(Light(v), 0.0, kGlowTime);
  UpdateInputs();
  DrawRest(reached);
}

// The roads of the winning route from its `from`th point on, one after another.
void MapRoute::DrawRest(std::size_t from) {
  // Past the last point the model already holds the whole winning route, so EventEnd goes on to
  // Win.
  if (from == 0 || from >= kWinning.size()) return EventEnd();
  Act(*world_).Sound(kMoveSound);
  DrawRoad(kWinning[from - 1], kWinning[from], [this, from] { DrawRest(from + 1); });
}

void MapRoute::Win() {
  Act(*world_).After(kWinWait, [this] {
    World& world = *world_;
    const ContentActions act = Act(world);
    // Keeps a second delayed call from running the win's events and after_win_ again.
    if (act.Done(kWin)) return;
    act.Lock(false);
    act.Lock(true);
    act.HideMiniGame(kName);
    act.Lock(false);
    act.SetDone(kWin);
    act.Call(std::string(kWin) + "_loc");
    act.Call(std::string(kWin) + "_zz", std::string(kZone));
    if (after_win_) after_win_();
  });
}

}  // namespace game::level2
