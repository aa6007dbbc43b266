/*
 * Keeps objects swaying by chaining short keyframe tracks, one chain for each of x, y and angle.
 * Start draws a direction for each chain and hands over to Resume, which launches RunCycle; at its
 * end each cycle launches the next. Stop halts the tracks but keeps the directions, so Resume can
 * pick the object up again wherever it then stands.
 */
#include "game/levels/level3/ho_firstvictim/firstvictim_swing.h"

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::Num;
using platform::TrackTarget;

namespace {

// One swing: its parameter and the ranges its period and amplitude are
// drawn from, in whole steps.
struct SwingLoop {
  Num num;
  int period_lo, period_hi;  // hundredths of a second
  double amplitude_step;
  int amplitude_lo, amplitude_hi;  // in steps
};

// As drawn, the position periods run from 3.5 to 5.5 seconds with amplitudes from 2.5 to 5; the
// angle takes 4.5 to 5.5 seconds and 0.10 to 0.20.
constexpr std::array<SwingLoop, 3> kSwingLoops = {{
    {Num::pos_x, 350, 550, 0.1, 25, 50},
    {Num::pos_y, 350, 550, 0.1, 25, 50},
    {Num::ang, 450, 550, 0.01, 10, 20},
}};

constexpr int kInterpolation = 0;

// One cycle around the value the object has now; a gone object ends it.
void RunCycle(World& world, const std::string& object, const SwingLoop& loop, int direction) {
  platform::Platform& p = world.platform();
  if (!p.scene().Exists(object)) return;
  const double base = p.scene().GetNum(object, loop.num);
  const double period = static_cast<double>(p.random().Int(loop.period_lo, loop.period_hi)) / 100;
  const double amplitude =
      static_cast<double>(p.random().Int(loop.amplitude_lo, loop.amplitude_hi)) *
      loop.amplitude_step * direction;
  // The callback outlives this call, so it holds the object name and the loop by value and the
  // world by pointer; the world must outlast the track.
  World* w = &world;
  // With a period of 4 and an amplitude of 3 the value is base + 3 at 1 second, base - 3 at 3 and
  // base again at 4. Ending on the base lets the next cycle read the same centre, without a jump
  // or a drift.
  p.tracks().Play(object, TrackTarget::Of(loop.num),
                  {{0.0, kInterpolation, {base}},
                   {period / 4, kInterpolation, {base + amplitude}},
                   {period * 3 / 4, kInterpolation, {base - amplitude}},
                   {period, kInterpolation, {base}}},
                  false, [w, object, loop, direction] { RunCycle(*w, object, loop, direction); });
}

}  // namespace

void FirstVictimSwing::Start(World& world, const std::string& object) {
  platform::Platform& p = world.platform();
  if (!p.scene().Exists(object)) return;
  std::array<int, 3>& directions = directions_[object];
  for (int& d : directions) d = p.random().Int(0, 1) == 0 ? 1 : -1;
  Resume(world, object);
}

void FirstVictimSwing::Stop(World& world, const std::string& object) const {
  platform::Platform& p = world.platform();
  if (!p.scene().Exists(object)) return;
  for (const SwingLoop& loop : kSwingLoops) p.tracks().Stop(object, TrackTarget::Of(loop.num));
}

void FirstVictimSwing::Resume(World& world, const std::string& object) const {
  const auto it = directions_.find(object);
  // An object that was never started has no directions and stays still.
  if (it == directions_.end()) return;
  for (std::size_t i = 0; i < kSwingLoops.size(); ++i)
    RunCycle(world, object, kSwingLoops[i], it->second[i]);
}

}  // namespace game::level3
