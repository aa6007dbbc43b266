// A mystery-room Play of a hidden-object scene that was won before: the
// module loaded afresh with its scene data read again, its Init and Load,
// and the first firing of its win event, up to the switch into the scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/game_install.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

game::World& WorldOf(platform::Platform& engine) {
  return *dynamic_cast<game::World*>(engine.levels().Current());
}

// Back in the room with the scene loaded and not started, as after a win.
void BackInTheRoom(platform::Platform& engine) {
  engine.Dispatch([&] {
    game::World& w = WorldOf(engine);
    w.record().progress["scr"].events["win_homediumagatha"] = game::ProgressEntry{};
    w.hubs().common.GotoRoom("rm_mysteryroom", {.fade = false, .no_record = true});
  });
  engine.Advance(1.0);
}

void BM_MysteryRoomPlayScene(benchmark::State& state) {
  const fs::path data =
      fs::temp_directory_path() / ("hog_replay_bench_" + std::to_string(getpid()));
  bool ready = false;
  {
    platform::PlatformOptions options;
    options.data_dir = data;
    options.assets_root = HOG_SOURCE_ASSETS;
    platform::Platform engine(std::move(options));
    game::InstallGame(engine);
    engine.Launch(game::paths::kCommon);
    engine.Dispatch([&] {
      engine.levels().Request({.framework_path = std::string(game::paths::kCommon),
                               .start = *platform::StartTrigger::Make("menu", "mysteryroom")});
    });
    engine.Advance(3.0);
    const std::string frame = game::mysteryroom::Frame("ho");
    BackInTheRoom(engine);
    engine.Click(frame);
    engine.Advance(1.0);
    const auto* rooms = WorldOf(engine).FindAs<game::RoomModule>(game::RoomModule::kName);
    ready = rooms && rooms->GetCurrent() == "ho_homediumagatha";
    if (!ready) state.SkipWithError("the scene did not open from the mystery room");
    for (auto _ : state) {
      if (!ready) break;
      state.PauseTiming();
      BackInTheRoom(engine);
      state.ResumeTiming();
      engine.Click(frame);
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_MysteryRoomPlayScene)->Unit(benchmark::kMillisecond);

}  // namespace
