/*
 * Measures what one frame step costs when the track, animation, particle and video players, the
 * timers and the transporter are ticked in turn over one shared scene. The scene and its looped
 * tracks are built once before timing starts, so only the ticks are measured. Just the track
 * player is given work here; the others show what they cost when idle.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim_player.h"
#include "platform/particles.h"
#include "platform/timers.h"
#include "platform/tracks.h"
#include "platform/transporter.h"
#include "platform/video_player.h"

namespace {

using platform::Num;
using platform::ObjectKind;
using platform::TrackTarget;

// One 60 Hz tick of every player over a scene of 10,000 to 160,000 objects
// in which one object of ten runs a looped track, nested a few levels deep
// as rooms are. Per object the figure should stay flat as the scene grows.
void BM_Tick(benchmark::State& state) {
  // A group object and its 99 sprites make 100 objects, so an argument of 10,000 gives 100 groups.
  const int groups = static_cast<int>(state.range(0)) / 100;
  platform::Log log;
  platform::Lifetime lifetime;
  platform::Invoker invoker(lifetime, log);
  platform::SceneGraph scene(log);
  platform::TrackPlayer tracks(scene, invoker);
  platform::AnimPlayer anims(scene, invoker);
  platform::ParticlePlayer particles(scene);
  platform::VideoPlayer videos(scene, invoker);
  platform::Timers timers(scene, invoker);
  platform::Transporter transporter(scene, invoker, [] { return platform::Vec2{512, 384}; });

  scene.Create(ObjectKind::Obj, "obj_room", platform::roots::kLevel);
  for (int g = 0; g < groups; ++g) {
    const std::string group = "obj_group_" + std::to_string(g);
    scene.Create(ObjectKind::Obj, group, "obj_room");
    for (int i = 0; i < 99; ++i) {
      const std::string name = "spr_" + std::to_string(g) + "_" + std::to_string(i);
      scene.Create(ObjectKind::Spr, name, group);
      if (i % 10 == 0) {
        // Loop lengths vary so that the tracks do not all wrap on the same tick: sprite 10 gets
        // 1.25, so its last key is at 2.5. Of a group's ten tracks, five move the position and
        // five change the alpha.
        const double t = 0.5 + (i % 7) * 0.25;
        tracks.Play(name, i % 20 == 0 ? TrackTarget::Pos() : TrackTarget::Of(Num::alp),
                    {{0, 0, {0, 0, 0}}, {t, 3, {1, 100, 0}}, {2 * t, 1, {0, 0, 0}}}, true);
      }
    }
  }
  constexpr double kDt = 1.0 / 60.0;
  for (auto _ : state) {
    timers.Tick(kDt);
    tracks.Tick(kDt);
    anims.Tick(kDt);
    particles.Tick(kDt);
    videos.Tick(kDt);
    transporter.Tick(kDt);
  }
  state.counters["objects"] = static_cast<double>(scene.Count());
  state.counters["tracks"] = static_cast<double>(tracks.Count());
  // Inverted rate in nanoseconds: 10,000 objects ticked in 100 microseconds show as 10.
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(scene.Count()) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick)
    ->Name("players.Tick")
    ->ArgName("objects")
    ->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Arg(160000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
