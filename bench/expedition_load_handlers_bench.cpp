// The expedition's rebuild of a story room at every visit: LoadHandlers over
// a room with 300 events and 2,000 subscribers (the room's own, "instant"
// ones and a zone's, which wait in the queue), in the menu world with
// chapter 1's study on screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/game_install.h"
#include "game/levels/menu/rm_expedition/expedition_visit.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoom = "rm_mediumsstudy";
constexpr int kEvents = 300;
constexpr int kSubscribers = 2000;

// The current level must be a game::World, as the cast's result is dereferenced unchecked. Callers
// fetch the world again after each step instead of keeping a reference across level changes.
game::World& WorldOf(platform::Platform& engine) {
  return *dynamic_cast<game::World*>(engine.levels().Current());
}

game::expedition::RoomEvents Subscribe(game::World& w) {
  game::expedition::RoomEvents events;
  std::vector<std::string>& list = events[kRoom];
  for (int i = 0; i < kEvents; ++i) list.push_back("bench_event_" + std::to_string(i));
  const char* owners[] = {kRoom, nullptr, "zz_bench"};
  // Since 300 is a multiple of 3, all subscribers of one event share one kind of owner: event 0
  // has only the room's, event 1 only ownerless ones, event 2 only the zone's. Events 0 to 199 get
  // seven subscribers and the rest six.
  for (int i = 0; i < kSubscribers; ++i) {
    // A null owner has to become nullopt, because a std::string cannot be built from a null
    // pointer.
    const char* owner = owners[i % 3];
    w.hubs().cmn.AddSubscriber(
        list[static_cast<std::size_t>(i % kEvents)], [] {},
        owner ? std::optional<std::string>(owner) : std::nullopt);
  }
  return events;
}

void BM_ExpeditionLoadHandlers(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("hog_exp_bench_" + std::to_string(getpid()));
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
                               .start = *platform::StartTrigger::Make("menu", "game")});
    });
    engine.Advance(3.0);
    engine.Dispatch([&] {
      WorldOf(engine).hubs().common.GotoRoom("rm_expedition", {.fade = false, .no_record = true});
    });
    engine.Advance(1.0);
    engine.Click("obj_expedition_location1");
    engine.Advance(1.0);
    const auto* rooms = WorldOf(engine).FindAs<game::RoomModule>(game::RoomModule::kName);
    // Measuring starts only if the click really led to the study; otherwise the case is skipped
    // with an error and the folder below is still removed.
    ready = rooms && rooms->GetCurrent() == kRoom;
    if (!ready) state.SkipWithError("the study did not open from the expedition");
    if (ready) {
      game::World& w = WorldOf(engine);
      // Subscribing happens once, before the loop, so repeated LoadHandlers calls do not add to
      // the bench's own subscribers.
      const game::expedition::RoomEvents events = Subscribe(w);
      game::expedition::ExpeditionVisit visit(w, events);
      for (auto _ : state) engine.Dispatch([&] { visit.LoadHandlers(); });
    }
  }
  // The engine's block has ended, so the engine is destroyed before its data folder is deleted.
  // The error code overload reports a failed removal instead of throwing.
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_ExpeditionLoadHandlers)->Unit(benchmark::kMillisecond);

}  // namespace
