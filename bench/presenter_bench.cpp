/*
 * Measures what a frame of a crowded room costs, drawn offscreen and in a real window. Both paths
 * fill a fresh platform with the same generated room, draw one frame off the clock, then alternate
 * a small scene change with a timed frame. The kind of change is the only thing that differs
 * between the benchmarks of a path: none, one sprite and one text, or a shift of the whole room.
 * The offscreen path reports how many objects were drawn, the window path splits its cost into
 * drawing and presenting.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/platform.h"
#include "presenter/game_window.h"
#include "presenter/screenshot.h"
#include "support/window/test_display.h"

namespace {

using platform::Num;
using platform::ObjectKind;

// A busy room of 2,000 objects: sprites (some turned), input areas, gates,
// texts, animations and grids, a quarter of them inside cropped shelves.
void BuildRoom(platform::Platform& p, int count) {
  auto& scene = p.scene();
  scene.Create(ObjectKind::Obj, "rm_bench", platform::roots::kLevel);
  scene.SetParams("rm_bench", {{"width", 1024}, {"height", 768}});
  for (int shelf = 0; shelf < 10; ++shelf) {
    const std::string name = "obj_bench_shelf_" + std::to_string(shelf);
    scene.Create(ObjectKind::Obj, name, "rm_bench");
    scene.SetParams(name, {{"pos_x", 40 + 95 * shelf},
                           {"pos_y", 600},
                           {"width", 90},
                           {"height", 150},
                           {"croprect_init", 1},
                           {"croprect_w", 90},
                           {"croprect_h", 150}});
  }
  // The kind follows from i % 8 and the parent from i % 4, so the children of shelves are sprites
  // of case 0 and the objects of case 4; the other kinds hang directly from the room.
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(i);
    const bool on_shelf = i % 4 == 0;
    const std::string parent = on_shelf ? "obj_bench_shelf_" + std::to_string(i % 10) : "rm_bench";
    // The fixed strides scatter the objects without a random source, so every run meets the same
    // room. Object 30 lands at x = 1110 % 980 = 130 and y = 1590 % 560 = 470.
    const double x = (i * 37) % 980, y = (i * 53) % (on_shelf ? 150 : 560);
    switch (i % 8) {
      case 0:
      case 1:
      case 2: {
        const std::string name = "spr_bench_" + id;
        scene.Create(ObjectKind::Spr, name, parent);
        // The angle cycles through 0, 0.2 and 0.4, so about a third of the sprites stay unturned.
        scene.SetParams(
            name,
            {{"pos_x", x}, {"pos_y", y}, {"width", 40}, {"height", 30}, {"ang", (i % 3) * 0.2}});
        break;
      }
      case 3: {
        const std::string name = "obj_bench_" + id;
        scene.Create(ObjectKind::Obj, name, parent);
        scene.SetParams(name,
                        {{"pos_x", x}, {"pos_y", y}, {"width", 60}, {"height", 40}, {"input", 1}});
        break;
      }
      case 4: {
        const std::string name = "gzz_bench_" + id;
        scene.Create(ObjectKind::Obj, name, parent);
        scene.SetParams(
            name,
            {{"pos_x", x}, {"pos_y", y}, {"width", 50}, {"height", 50}, {"input", 1}, {"alp", 0}});
        break;
      }
      case 5: {
        const std::string name = "txt_bench_" + id;
        scene.Create(ObjectKind::Txt, name, parent);
        // The texts repeat: i is 5, 13, 21 and so on, which gives only 25 different strings among
        // the 250 texts of a 2,000-object room.
        scene.SetParams(name, {{"pos_x", x},
                               {"pos_y", y},
                               {"raw_text", 1},
                               {"font_size", 14},
                               {"text", "Item " + std::to_string(i % 50)}});
        break;
      }
      case 6: {
        const std::string name = "anim_bench_" + id;
        scene.Create(ObjectKind::Anim, name, parent);
        scene.SetParams(
            name, {{"pos_x", x}, {"pos_y", y}, {"width", 30}, {"height", 50}, {"frame", i % 60}});
        break;
      }
      default: {
        const std::string name = "grd_bench_" + id;
        scene.Create(ObjectKind::Grd, name, parent);
        scene.SetParams(name, {{"pos_x", x}, {"pos_y", y}, {"width", 80}, {"height", 60}});
        break;
      }
    }
  }
}

// What changes between two frames of a benchmark.
enum class Change {
  None,       // the same picture again
  OneObject,  // a sprite moves and a text reads differently
  Scroll,     // the whole room moves by a pixel
};

// Relies on the names and numbering of BuildRoom. The sprites touched run from number 1 to 393 and
// the text is number 5, so the room needs at least 394 objects.
void ChangeFrame(platform::Platform& p, Change change, int frame) {
  auto& scene = p.scene();
  if (change == Change::OneObject) {
    // Sprites are every eighth object from 0, 1 and 2; one of them at a time.
    const std::string sprite = "spr_bench_" + std::to_string((frame % 50) * 8 + 1);
    // Frame 1 puts sprite 9 at x = 101. Its next turn is frame 51 with x = 151, so a sprite that
    // comes round again does get a new position.
    scene.SetNum(sprite, Num::pos_x, 100 + frame % 200);
    // Neighbouring frames differ in frame % 7, so the text changes every time.
    scene.SetParams("txt_bench_5", {{"text", "Item " + std::to_string(frame % 7)}});
  } else if (change == Change::Scroll) {
    // Callers count frames from 1, so the room goes to 1 first, then back to 0, and never drifts
    // away.
    scene.SetNum("rm_bench", Num::pos_x, frame % 2);
  }
}

// Declare it before the platform that uses its options: locals are destroyed in reverse order, so
// the folder is removed only after the platform is gone. The name depends on the process id alone,
// so two instances alive at once in one process would share a folder.
struct BenchData {
  BenchData()
      : dir(std::filesystem::temp_directory_path() / ("hog-bench-" + std::to_string(::getpid()))) {
    options.data_dir = dir;
    options.assets_root = dir / "assets";
  }
  ~BenchData() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  platform::PlatformOptions options;
};

void DrawTwoThousandObjectRoom(benchmark::State& state, Change change) {
  BenchData data;
  platform::Platform p(data.options);
  BuildRoom(p, 2000);
  p.scene().SetNum(platform::roots::kApp, Num::pos_x, 171);
  presenter::OffscreenView view(p);
  if (!view.Ok()) return state.SkipWithError("no frame surface");
  // The first frame is drawn before the loop, so its one-time work stays out of the measurement.
  view.Render();
  int frame = 0;
  for (auto _ : state) {
    ChangeFrame(p, change, ++frame);
    benchmark::DoNotOptimize(view.Render());
  }
  // Describes the state after the last render, not a sum over the frames.
  state.counters["drawn"] = static_cast<double>(view.Scene()->DrawnCount());
}

void BM_DrawTwoThousandObjectRoomSoftware(benchmark::State& state) {
  DrawTwoThousandObjectRoom(state, Change::None);
}
BENCHMARK(BM_DrawTwoThousandObjectRoomSoftware)->Unit(benchmark::kMillisecond);

void BM_DrawTwoThousandObjectRoomOneObjectChanged(benchmark::State& state) {
  DrawTwoThousandObjectRoom(state, Change::OneObject);
}
BENCHMARK(BM_DrawTwoThousandObjectRoomOneObjectChanged)->Unit(benchmark::kMillisecond);

void BM_DrawTwoThousandObjectRoomScrolled(benchmark::State& state) {
  DrawTwoThousandObjectRoom(state, Change::Scroll);
}
BENCHMARK(BM_DrawTwoThousandObjectRoomScrolled)->Unit(benchmark::kMillisecond);

// The same room in a real window on a virtual display (one is started when
// there is none): the processor time of drawing and of presenting, per frame.
void WindowFrame(benchmark::State& state, Change change) {
  // Comes first so that the display outlives the window opened on it.
  testing_support::TestDisplay display;
  if (!display.Ok()) return state.SkipWithError("no display and no Xvfb");
  BenchData data;
  platform::Platform p(data.options);
  BuildRoom(p, 2000);
  p.scene().SetNum(platform::roots::kApp, Num::pos_x, 171);
  double draw = 0.0, present = 0.0;
  {
    // The window closes at the end of this block, while the platform it was built on still exists;
    // the two sums live outside because the counters need them afterwards.
    presenter::GameWindow window(p);
    if (!window.Open()) return state.SkipWithError("the window did not open");
    window.Frame();
    int frame = 0;
    for (auto _ : state) {
      ChangeFrame(p, change, ++frame);
      window.Frame();
      // The window reports the costs of its latest frame only, so they are added up after each
      // one.
      draw += window.LastFrameCosts().draw;
      present += window.LastFrameCosts().present;
    }
  }
  // The lower bound of one keeps the divisions below from dividing by zero.
  const double frames = std::max<double>(1.0, static_cast<double>(state.iterations()));
  // A mean per frame, scaled by 1000: a sum of 0.5 over 100 frames is reported as 5.
  state.counters["draw_cpu_ms"] = 1000.0 * draw / frames;
  state.counters["present_cpu_ms"] = 1000.0 * present / frames;
}

void BM_WindowFrameTwoThousandObjects(benchmark::State& state) { WindowFrame(state, Change::None); }
// Real time makes the benchmark count waiting as well, which processor time would leave out; the
// two counters show the processor's share.
BENCHMARK(BM_WindowFrameTwoThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowFrameTwoThousandObjectsOneObjectChanged(benchmark::State& state) {
  WindowFrame(state, Change::OneObject);
}
BENCHMARK(BM_WindowFrameTwoThousandObjectsOneObjectChanged)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowFrameTwoThousandObjectsScrolled(benchmark::State& state) {
  WindowFrame(state, Change::Scroll);
}
BENCHMARK(BM_WindowFrameTwoThousandObjectsScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
