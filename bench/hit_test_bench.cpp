#include <benchmark/benchmark.h>

#include <string>

#include "platform/hit_index.h"
#include "platform/hit_test.h"
#include "platform/scene_graph.h"

namespace {

using platform::Num;
using platform::ObjectKind;

// A crowded room: 100 shelves of 100 input objects each, a quarter of them
// turned, so the hit test pays for transforms all the way down.
void BuildRoom(platform::SceneGraph& scene) {
  scene.Create(ObjectKind::Obj, "obj_room", platform::roots::kLevel);
  for (int row = 0; row < 100; ++row) {
    const std::string shelf = "obj_shelf_" + std::to_string(row);
    platform::Object* s = scene.Create(ObjectKind::Obj, shelf, "obj_room");
    scene.SetNum(*s, Num::pos_y, row * 7.0);
    for (int col = 0; col < 100; ++col) {
      platform::Object* o = scene.Create(ObjectKind::Spr, shelf + "_" + std::to_string(col), shelf);
      scene.SetNum(*o, Num::pos_x, col * 10.0);
      scene.SetNum(*o, Num::width, 12);
      scene.SetNum(*o, Num::height, 9);
      scene.SetNum(*o, Num::input, 1);
      if (col % 4 == 0) scene.SetNum(*o, Num::ang, 0.3);
    }
  }
}

platform::Vec2 Point(const benchmark::State& state) {
  return state.range(0) ? platform::Vec2{505, 353} : platform::Vec2{2000, 2000};
}

// What a pointer move pays while the room stands still: the input system's
// index, built at the first ask and kept.
void BM_HitTestTenThousandObjects(benchmark::State& state) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  platform::HitIndex index(scene);
  const platform::Vec2 point = Point(state);
  for (auto _ : state) benchmark::DoNotOptimize(index.Top(point));
  state.SetLabel(state.range(0) ? "hit" : "miss");
}
BENCHMARK(BM_HitTestTenThousandObjects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// What the first move after a tick that moved something pays: one object
// moves between asks, so the index is built again each time.
void BM_HitTestTenThousandObjectsAfterAMove(benchmark::State& state) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  platform::HitIndex index(scene);
  platform::Object* mover = scene.Find("obj_shelf_0_0");
  const platform::Vec2 point = Point(state);
  double x = 0;
  for (auto _ : state) {
    scene.SetNum(*mover, Num::pos_x, x = 1 - x);
    benchmark::DoNotOptimize(index.Top(point));
  }
  state.SetLabel(state.range(0) ? "hit" : "miss");
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterAMove)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One ask by walking the whole tree, as callers without an index do.
void BM_HitTestWalkTenThousandObjects(benchmark::State& state) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  const platform::Vec2 point = Point(state);
  for (auto _ : state) benchmark::DoNotOptimize(platform::HitTestObject(scene, point));
  state.SetLabel(state.range(0) ? "hit" : "miss");
}
BENCHMARK(BM_HitTestWalkTenThousandObjects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
