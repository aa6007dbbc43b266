#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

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

// The first ask after `mover` moved, each time: what the first pointer move
// of a tick pays when tracks moved something.
void AskAfterMoves(benchmark::State& state, std::string_view mover_name) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  platform::HitIndex index(scene);
  platform::Object* mover = scene.Find(mover_name);
  const platform::Vec2 point = Point(state);
  double x = 0;
  for (auto _ : state) {
    scene.SetNum(*mover, Num::pos_x, x = 1 - x);
    benchmark::DoNotOptimize(index.Top(point));
  }
  state.SetLabel(state.range(0) ? "hit" : "miss");
}

// One object moves between asks: its box alone is made again.
void BM_HitTestTenThousandObjectsAfterAMove(benchmark::State& state) {
  AskAfterMoves(state, "obj_shelf_0_0");
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterAMove)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The whole room moves between asks: every box below it is shifted, and only
// those that hold the pointer have their transforms made exact.
void BM_HitTestTenThousandObjectsAfterTheRoomMoves(benchmark::State& state) {
  AskAfterMoves(state, "obj_room");
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterTheRoomMoves)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// One object changes depth between asks: its shelf's part of the ordered
// list is laid out again.
// The first ask after `n` of obj_shelf_0_0 switched between 0 and 1, each time.
void AskAfterSwitches(benchmark::State& state, Num n) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  platform::HitIndex index(scene);
  platform::Object* mover = scene.Find("obj_shelf_0_0");
  const platform::Vec2 point = Point(state);
  double v = mover->Get(n);
  for (auto _ : state) {
    scene.SetNum(*mover, n, v = 1 - v);
    benchmark::DoNotOptimize(index.Top(point));
  }
  state.SetLabel(state.range(0) ? "hit" : "miss");
}

void BM_HitTestTenThousandObjectsAfterADepthChange(benchmark::State& state) {
  AskAfterSwitches(state, Num::pos_z);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterADepthChange)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// One object's input switched between asks: its flags and box alone change.
void BM_HitTestTenThousandObjectsAfterAnInputSwitch(benchmark::State& state) {
  AskAfterSwitches(state, Num::input);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterAnInputSwitch)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The first ask after the tree changed, each time: an object made under a
// shelf in the middle of the room (or in storage, which is not hit-tested),
// one deleted there, one moved from one shelf to the next.
enum class TreeChange { create, create_in_storage, delete_one, reparent };

void AskAfterTreeChanges(benchmark::State& state, TreeChange change) {
  platform::Log log;
  platform::SceneGraph scene(log);
  BuildRoom(scene);
  platform::HitIndex index(scene);
  const platform::Vec2 point = Point(state);
  benchmark::DoNotOptimize(index.Top(point));
  int made = 0;
  bool on_first = true;
  for (auto _ : state) {
    const std::string name = "obj_new_" + std::to_string(made++);
    switch (change) {
      case TreeChange::create:
      case TreeChange::create_in_storage: {
        const std::string_view parent = change == TreeChange::create ? std::string_view("obj_shelf_50") : platform::roots::kStorage;
        platform::Object* o = scene.Create(ObjectKind::Spr, name, parent);
        scene.SetNum(*o, Num::width, 12);
        scene.SetNum(*o, Num::height, 9);
        scene.SetNum(*o, Num::input, 1);
        benchmark::DoNotOptimize(index.Top(point));
        // The shelf keeps its size: each ask meets the same room.
        state.PauseTiming();
        scene.Delete(name);
        benchmark::DoNotOptimize(index.Top(point));
        state.ResumeTiming();
        continue;
      }
      case TreeChange::delete_one:
        state.PauseTiming();
        scene.Create(ObjectKind::Spr, name, "obj_shelf_50");
        benchmark::DoNotOptimize(index.Top(point));
        state.ResumeTiming();
        scene.Delete(name);
        break;
      case TreeChange::reparent:
        scene.Attach("obj_shelf_50_50", on_first ? "obj_shelf_51" : "obj_shelf_50", false);
        on_first = !on_first;
        break;
    }
    benchmark::DoNotOptimize(index.Top(point));
  }
  state.SetLabel(state.range(0) ? "hit" : "miss");
}

void BM_HitTestTenThousandObjectsAfterACreate(benchmark::State& state) {
  AskAfterTreeChanges(state, TreeChange::create);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterACreate)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_HitTestTenThousandObjectsAfterACreateInStorage(benchmark::State& state) {
  AskAfterTreeChanges(state, TreeChange::create_in_storage);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterACreateInStorage)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_HitTestTenThousandObjectsAfterADelete(benchmark::State& state) {
  AskAfterTreeChanges(state, TreeChange::delete_one);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterADelete)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_HitTestTenThousandObjectsAfterAReparent(benchmark::State& state) {
  AskAfterTreeChanges(state, TreeChange::reparent);
}
BENCHMARK(BM_HitTestTenThousandObjectsAfterAReparent)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
