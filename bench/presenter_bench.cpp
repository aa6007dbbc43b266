#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/platform.h"
#include "presenter/screenshot.h"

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
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(i);
    const bool on_shelf = i % 4 == 0;
    const std::string parent = on_shelf ? "obj_bench_shelf_" + std::to_string(i % 10) : "rm_bench";
    const double x = (i * 37) % 980, y = (i * 53) % (on_shelf ? 150 : 560);
    switch (i % 8) {
      case 0:
      case 1:
      case 2: {
        const std::string name = "spr_bench_" + id;
        scene.Create(ObjectKind::Spr, name, parent);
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

void BM_DrawTwoThousandObjectRoomSoftware(benchmark::State& state) {
  const auto data =
      std::filesystem::temp_directory_path() / ("hog-bench-" + std::to_string(::getpid()));
  {
    platform::PlatformOptions options;
    options.data_dir = data;
    options.assets_root = data / "assets";
    platform::Platform p(options);
    BuildRoom(p, 2000);
    p.scene().SetNum(platform::roots::kApp, Num::pos_x, 171);
    presenter::OffscreenView view(p);
    if (!view.Ok()) {
      state.SkipWithError("no frame surface");
      return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(view.Render());
    state.counters["drawn"] = static_cast<double>(view.Scene()->DrawnCount());
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_DrawTwoThousandObjectRoomSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
