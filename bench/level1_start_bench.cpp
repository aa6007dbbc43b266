// Chapter 1's start on the game's own assets: from the switch into the
// chapter to the end of its Start (HUD, walkthrough file, inventory module,
// chapter load), with a new profile and with one whose first composite
// items are built.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "game/game_install.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// The process id and a counter shared by all instances keep the folder names apart, both between
// runs and within one. The constructor only composes the path and creates nothing.
class DataDir {
 public:
  DataDir() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / fmt::format("hog-bench-l1-{}-{}", ::getpid(), counter++);
  }
  ~DataDir() {
    // The error_code overload reports a failed removal instead of throwing, which matters in a
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::unique_ptr<platform::Platform> MakePlatform(const fs::path& data) {
  platform::PlatformOptions options;
  options.data_dir = data;
  options.assets_root = HOG_SOURCE_ASSETS;
  auto p = std::make_unique<platform::Platform>(options);
  game::InstallGame(*p);
  return p;
}

// Works through a platform of its own that ends with the call, so the measured platforms get the
// record only by way of the data folder.
void SaveProfile(const fs::path& data, bool built) {
  auto p = MakePlatform(data);
  p->profiles().Add("player");
  p->profiles().SetCurrent("player");
  game::ProfileRecord record;
  // Without `built` the record is saved as default-constructed, which is the new-profile case.
  if (built)
    for (const char* e : {"get_ipsedativesachet", "get_chamomile", "get_lavender", "get_melissa",
                          "use_chamomile", "use_lavender", "use_melissa", "get_sedative",
                          "get_ipemptyvessels", "get_corks", "use_corks"})
      record.progress["std"].events[e].done = 1;
  p->profiles().Record() = game::ProfileRecordToValue(record);
  p->profiles().SaveAll();
}

void BM_Level1Start(benchmark::State& state) {
  DataDir data;
  SaveProfile(data.path(), state.range(0) == 1);
  for (auto _ : state) {
    // Building and launching the platform stays off the clock, so only the dispatched switch is
    // timed.
    state.PauseTiming();
    auto p = MakePlatform(data.path());
    p->Launch(game::paths::kCommon);
    state.ResumeTiming();
    p->Dispatch([&] {
      auto* world = dynamic_cast<game::World*>(p->levels().Current());
      world->hubs().common.LoadCurrent();
      world->hubs().common.LevelSwitch("level1", std::nullopt);
    });
    benchmark::DoNotOptimize(p->scene().Count());
    state.PauseTiming();
    // Destroyed by hand while the clock is stopped; left to the end of the scope, the teardown
    // would count as part of the start.
    p.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Level1Start)
    ->Name("level1.Start")
    ->ArgName("saved")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
