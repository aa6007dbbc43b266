#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene_graph.h"

namespace {

// Building and deleting a large room: the cost of a level switch's teardown.
void BM_CreateAndDeleteTenThousandObjects(benchmark::State& state) {
  platform::Log log;
  platform::SceneGraph scene(log);
  for (auto _ : state) {
    scene.Create(platform::ObjectKind::Obj, "obj_room", platform::roots::kLevel);
    for (int i = 0; i < 10000; ++i)
      scene.Create(platform::ObjectKind::Spr, "spr_" + std::to_string(i), "obj_room");
    scene.Delete("obj_room");
  }
}
BENCHMARK(BM_CreateAndDeleteTenThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
