// The switch into the menu world that every return from a chapter pays: the
// world rebuilt, the menu's HUD, every menu room loaded (its scene data read
// from file) and initialised, and the main menu entered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/game_install.h"
#include "game/shared/module_paths.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

void BM_MenuWorldStart(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("hog_menu_bench_" + std::to_string(getpid()));
  {
    platform::PlatformOptions options;
    options.data_dir = data;
    options.assets_root = HOG_SOURCE_ASSETS;
    platform::Platform engine(std::move(options));
    game::InstallGame(engine);
    engine.Launch(game::paths::kCommon);
    for (auto _ : state) {
      engine.Dispatch([&] {
        engine.levels().Request({.framework_path = std::string(game::paths::kCommon),
                                 .start = *platform::StartTrigger::Make("menu", "game")});
      });
      engine.Tick();
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_MenuWorldStart)->Unit(benchmark::kMillisecond);

}  // namespace
