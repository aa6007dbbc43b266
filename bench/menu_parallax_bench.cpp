// A minute of the main menu's parallax as the menu runs it: the layer
// {"spr_menu_back", 512, 384, -30, 0} follows the cursor, and each call
// arms the next one a tick later through DelayFunc, one new timer per tick.
// The time is per tick, timers included.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTick = platform::Platform::kTick;
// At 60 ticks a second, 60 * 60 = 3600.
constexpr int kMinuteOfTicks = 3600;
const std::vector<game::ParallaxLayer> kMenuBack = {{"spr_menu_back", 512, 384, -30, 0}};

// Each step starts from the offset the previous one returned, so `at` carries the motion between
// ticks. The armed callback holds `this`, so the object has to stay at one address while a timer
// is pending.
struct MenuParallax {
  game::World& world;
  game::ParallaxOffset at;
  void Step() {
    at = world.hubs().common_impl.AnimForCur(kMenuBack, at.x, at.y, 1.0);
    world.hubs().cmn.DelayFunc(kTick, [this] { Step(); }, {});
  }
};

void BM_MenuParallaxTick(benchmark::State& state) {
  static std::atomic<int> counter{0};
  const fs::path root =
      fs::temp_directory_path() / fmt::format("hog-bench-parallax-{}-{}", ::getpid(), counter++);
  {
    platform::PlatformOptions options;
    options.data_dir = root / "data";
    options.assets_root = root / "assets";
    platform::Platform p(options);
    game::InstallGame(p);
    game::World world(p, std::make_shared<const game::ReplayCatalogue>(),
                      game::DefaultChapterCatalogue());
    // The chapter is not launched here, so the timers' parent and the layer's sprite are made by
    // hand.
    p.scene().Create(platform::ObjectKind::Obj, "cmn_timers", platform::roots::kLevel);
    p.scene().Create(platform::ObjectKind::Spr, "spr_menu_back", platform::roots::kLevel);
    auto* impl = dynamic_cast<game::CommonImplModule*>(world.LoadModule(game::paths::kCommonImpl));
    if (!impl) {
      state.SkipWithError("common_impl is not registered");
      return;
    }
    impl->Init();
    MenuParallax parallax{world, {}};
    // This first call arms the first timer; from then on the ticks keep the chain going.
    parallax.Step();
    int tick = 0;
    for (auto _ : state) {
      // The cursor moves on every tick, x through 100 to 899 and y through 200 to 499, so the
      // layer keeps getting a new target. At tick 800 x is back at 100 while y is 400.
      p.MouseMove(100 + tick % 800, 200 + tick % 300);
      p.Tick();
      ++tick;
    }
    // Read after the last tick: the children still under the timers' parent.
    state.counters["timers"] = static_cast<double>(p.scene().ChildNames("cmn_timers").size());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_MenuParallaxTick)->Iterations(kMinuteOfTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
