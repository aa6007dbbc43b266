// A scene file's load, as `--scene` does it, per object: a room of 625 to
// 10,000 objects of the shapes rooms hold (pictures with input areas,
// texts, animations with functions, handlers). "first" reads the file (its
// time changed before each round); "again" builds from what the loader kept
// of the unchanged file, as every later world does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/scene_graph.h"
#include "platform/scene_loader.h"
#include "support/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;

// Positions wrap so that no index leaves a 1366 by 768 area: item 1400 lands at 34, 632. The draw
// offset is minus half the width and height, and each picture names its own resource path.
Value Picture(int i) {
  return {{"name", fmt::format("spr_bench_item{}", i)},
          {"kind", "spr"},
          {"params",
           {{"pos_x", i % 1366}, {"pos_y", i % 768}, {"width", 64}, {"height", 48},
            {"drawoff_x", -32}, {"drawoff_y", -24}, {"input", true},
            {"res", fmt::format("levels/level1/rm_bench/item{}.png", i)}}}};
}

Value Text(int i) {
  return {{"name", fmt::format("txt_bench_label{}", i)},
          {"kind", "txt"},
          {"params", {{"pos_x", 10}, {"pos_y", 20}, {"font_size", 24}, {"align", 1},
                      {"text", fmt::format("str_bench_label{}", i)}, {"font", "main"}}}};
}

Value Animation(int i) {
  return {{"name", fmt::format("anim_bench_loop{}", i)},
          {"kind", "anim"},
          {"params", {{"pos_x", 100}, {"pos_y", 200}, {"alp", 0.5}, {"visible", false}}},
          {"anim", {{"frames", 30}, {"functions", {{"DoAnim", {{"from", 0}, {"to", 29}}}}}}},
          {"handlers",
           {{"mouse_down", {{"action", "BenchClick"}, {"args", {fmt::format("item{}", i)}}}}}}};
}

// Four objects of five are pictures; the rest texts and animations.
Value Room(int objects) {
  // An explicit array, so that a room of one object, which gets no children, still writes an empty
  // list.
  Value children = Value::array();
  // Counting starts at 1 because the root is one of the objects: 625 gives the root and 624
  // children, of which 499 are pictures, 63 texts and 62 animations.
  for (int i = 1; i < objects; ++i) {
    if (i % 10 == 3)
      children.push_back(Text(i));
    else if (i % 10 == 7)
      children.push_back(Animation(i));
    else
      children.push_back(Picture(i));
  }
  return {{"name", "rm_bench"}, {"kind", "obj"}, {"children", children}};
}

// Members are built in the order they are declared and each takes references to earlier ones, so
// reordering them would hand a constructor an object that does not exist yet.
struct Rig {
  platform::Lifetime lifetime;
  platform::Log log;
  platform::Invoker invoker{lifetime, log};
  platform::SceneGraph scene{log};
  platform::ActionRegistry actions{invoker, log};
  platform::SceneLoader loader{scene, actions, invoker, log};
};

void BM_SceneLoad(benchmark::State& state, bool first) {
  const int objects = static_cast<int>(state.range(0));
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "scene.json";
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // the loader opens it.
  std::ofstream(file) << Room(objects).dump(1);
  Rig rig;
  std::int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The growing step is added to the file's present time, so the shifts add up to 1, 3, then 6
    // seconds and no round repeats an earlier time. Without this, the one loader shared by the
    // rounds would see an unchanged file.
    if (first) fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(++round));
    state.ResumeTiming();
    if (!rig.loader.LoadFile(file, platform::roots::kLevel)) {
      state.SkipWithError("the scene is refused");
      break;
    }
    state.PauseTiming();
    // Taken out off the clock, so that each round loads into a scene without the room and only
    // loading is measured.
    rig.scene.Delete("rm_bench");
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  // The library multiplies by the iterations, divides by the time and inverts, which leaves
  // microseconds per object: 10,000 objects loaded in 20 ms show as 2.
  state.counters["us_per_object"] = benchmark::Counter(
      static_cast<double>(objects) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_SceneLoad, first, true)
    ->Name("scene.Load/first")
    ->ArgName("objects")
    ->Arg(625)->Arg(2500)->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoad, again, false)
    ->Name("scene.Load/again")
    ->ArgName("objects")
    ->Arg(625)->Arg(2500)->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
