/*
 * Turns a half of a pair into node names and drives those nodes: alpha tracks on the clouds, drift
 * on the click areas, removal of found pictures. The cloud methods give their end callback to the
 * track and call it themselves when `Play` returns false, so the caller's sequence goes on either
 * way. Drift keeps itself going, as the end of one cycle starts the next. No drift state is kept
 * here, so a caller reads `BaseOf` before the area starts to move and passes that base to
 * `StartDrift`.
 */
#include "game/levels/level2/ho_hosubmission/submission_clouds.h"

#include "game/interface/int_taskpanel_impl/taskpanel_look.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::Num;
using platform::TrackTarget;

namespace {

// One loop of the drift: its parameter and the ranges its period and
// amplitude are drawn from, in whole steps.
struct DriftLoop {
  Num num;
  int period_lo, period_hi;  // hundredths of a second
  double amplitude_step;
  int amplitude_lo, amplitude_hi;  // in steps
};

// The order must match the `bases` array in `StartDrift`: x, y, angle. In real units a position
// swings 2.5 to 5.0 over 3.5 to 5.5 seconds, the angle 0.1 to 0.2 over 4.5 to 5.5 seconds.
constexpr std::array<DriftLoop, 3> kDriftLoops = {{
    {Num::pos_x, 350, 550, 0.1, 25, 50},
    {Num::pos_y, 350, 550, 0.1, 25, 50},
    {Num::ang, 450, 550, 0.01, 10, 20},
}};

constexpr int kEasing = 2;

// One cycle from `base` and back, swung by `direction`; each cycle draws its
// own period and amplitude, so the clouds never fall into step.
void RunCycle(World& world, const std::string& area, const DriftLoop& loop, double base,
              int direction) {
  platform::Platform& p = world.platform();
  const double period = static_cast<double>(p.random().Int(loop.period_lo, loop.period_hi)) / 100;
  const double amplitude =
      static_cast<double>(p.random().Int(loop.amplitude_lo, loop.amplitude_hi)) *
      loop.amplitude_step * direction;
  World* w = &world;
  // With base 100, period 4.0, amplitude 3.0 and direction 1 the keys are 100 at 0 s, 103 at 1 s,
  // 97 at 3 s and 100 at 4 s. Starting and ending on the base lets the next cycle join without a
  // jump, whatever it draws. The callback outlives this call, so it copies its values and holds
  // the world by pointer.
  p.tracks().Play(area, TrackTarget::Of(loop.num),
                  {{0.0, kEasing, {base}},
                   {period / 4, kEasing, {base + amplitude}},
                   {period * 3 / 4, kEasing, {base - amplitude}},
                   {period, kEasing, {base}}},
                  false, [w, area, loop, base, direction] {
                    RunCycle(*w, area, loop, base, direction);
                  });
}

}  // namespace

std::string CloudHalf::Area() const {
  return "obj_hosubmission_" + task + "_" + std::to_string(half);
}
std::string CloudHalf::Picture() const {
  return "spr_hosubmission_" + task + "_" + std::to_string(half);
}
std::string CloudHalf::Cloud() const { return Picture() + "_cloud"; }

std::vector<CloudHalf> AllHalves() {
  std::vector<CloudHalf> halves;
  for (const char* task : kPairTasks)
    for (int half : {1, 2}) halves.push_back({task, half});
  return halves;
}

void SubmissionClouds::Open(const CloudHalf& half, End end) const {
  platform::Platform& p = world_.platform();
  // `end` may be empty, hence the test before the direct call.
  if (!p.tracks().Play(half.Cloud(), TrackTarget::Of(Num::alp),
                       {{0.0, 0, {kClosedAlpha}}, {kCloudTime, 0, {kOpenAlpha}}}, false, end) &&
      end)
    end();
}

void SubmissionClouds::Close(const CloudHalf& half, End end) const {
  platform::Platform& p = world_.platform();
  if (!p.tracks().Play(half.Cloud(), TrackTarget::Of(Num::alp),
                       {{0.0, 0, {kOpenAlpha}}, {kCloudTime, 0, {kClosedAlpha}}}, false, end) &&
      end)
    end();
}

void SubmissionClouds::CloseAfterWait(const CloudHalf& half, End end) const {
  platform::Platform& p = world_.platform();
  // The repeated open key makes the wait: alpha holds 0.2 until 0.6 s, then rises to 1.0 at 0.9 s,
  // when `end` is due.
  if (!p.tracks().Play(half.Cloud(), TrackTarget::Of(Num::alp),
                       {{0.0, 0, {kOpenAlpha}},
                        {kWrongWaitTime, 0, {kOpenAlpha}},
                        {kWrongWaitTime + kCloudTime, 0, {kClosedAlpha}}},
                       false, end) &&
      end)
    end();
}

void SubmissionClouds::HideArea(const CloudHalf& half) const {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(half.Area())) return;
  for (Num n : {Num::active, Num::input, Num::visible}) scene.SetNum(half.Area(), n, 0);
}

SubmissionClouds::Base SubmissionClouds::BaseOf(const CloudHalf& half) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  return {scene.GetNum(half.Area(), Num::pos_x), scene.GetNum(half.Area(), Num::pos_y),
          scene.GetNum(half.Area(), Num::ang)};
}

void SubmissionClouds::StartDrift(const CloudHalf& half, const Base& base) const {
  platform::Platform& p = world_.platform();
  const std::string area = half.Area();
  if (!p.scene().Exists(area)) return;
  const std::array<double, 3> bases = {base.x, base.y, base.angle};
  for (std::size_t i = 0; i < kDriftLoops.size(); ++i) {
    // Drawn once per loop and kept through its cycles, so half of the loops, on average, swing the
    // other way first.
    const int direction = p.random().Int(0, 1) == 0 ? 1 : -1;
    p.scene().SetNum(area, kDriftLoops[i].num, bases[i]);
    RunCycle(world_, area, kDriftLoops[i], bases[i], direction);
  }
}

void SubmissionClouds::Vanish(const CloudHalf& half) const {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string picture = half.Picture();
  if (!scene.Exists(picture)) return;
  // The burst needs the picture until its end, so the deletion waits in the callback, which copies
  // the name because the local is gone by then.
  PlayCollectBurst(world_, picture, "pfx_int_taskpanel_collect_" + picture, "",
                   [&scene, picture] { scene.Delete(picture); });
}

}  // namespace game::level2
