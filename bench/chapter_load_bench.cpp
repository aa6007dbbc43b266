// A chapter load of 40 modules with 300 walkthrough events (half of them
// done, so their handlers are queued and replayed), scene data parsed from
// files included; and one firing of an event while 2,000 entries wait in
// the handler queue.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "game/game_install.h"
#include "game/shared/common/event_bus.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;

// The 300 events don't divide evenly over the 40 rooms: rooms 0 to 19 own eight each and rooms 20
// to 39 own seven.
constexpr int kModules = 40;
constexpr int kEvents = 300;
constexpr int kObjectsPerRoom = 30;

// The zero-padded names are the only link between the scene files, the module paths, the progress
// names and the saved record, so all of them must build names here.
std::string RoomName(int i) { return fmt::format("rm_r{:02}", i); }
std::string EventName(int i) { return fmt::format("evt_e{:03}", i); }

// Each room owns the events i with i % kModules == its number; a handler
// per event hides one of its objects.
class BenchRoom : public game::SceneModule {
 public:
  BenchRoom(std::string name, int number) : SceneModule(std::move(name)), number_(number) {}
  // Steps through this room's events by adding kModules: room 3 takes events 3, 43, 83 and so on
  // up to 283. The object index is the event number modulo 30, so event 43 hides object 13 and
  // several events can share one object; the index always names an object that BenchAssets wrote.
  bool Init() override {
    game::World& w = world();
    for (int e = number_; e < kEvents; e += kModules) {
      const std::string object = fmt::format("spr_{}_o{}", Name(), e % kObjectsPerRoom);
      // The object's name is captured by copy because the handler runs after this loop's local is
      // gone; the world is captured by reference and has to outlive the handler.
      w.hubs().cmn.AddSubscriber(
          EventName(e),
          [&w, object] { w.platform().scene().SetNum(object, platform::Num::visible, 0.0); },
          Name());
    }
    return true;
  }
  bool Load() override { return true; }

 private:
  int number_;
};

class BenchChapter : public game::ChapterModule {
 public:
  BenchChapter() : ChapterModule("level1") {}
  // Both name lists are filled before LevelLoad is called. The "std" progress type is the same key
  // under which BM_ChapterLoad marks events done; with a different one the saved events would not
  // belong to this load.
  void Start(const std::optional<std::string>&) override {
    game::ChapterDescription& game = world().game();
    for (int i = 0; i < kModules; ++i) game.room_names.push_back(RoomName(i));
    for (int e = 0; e < kEvents; ++e) game.progress_names.push_back(EventName(e));
    world().hubs().common.LevelLoad("level1", "std", RoomName(0), {});
  }
};

// Scene data of every room on disk, once per run.
class BenchAssets {
 public:
  BenchAssets() {
    // The process id separates concurrent runs and the counter separates instances within one
    // process, so no two share a folder.
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            fmt::format("hog-bench-{}-{}", ::getpid(), counter++);
    for (int i = 0; i < kModules; ++i) {
      const std::string room = RoomName(i);
      Value children = Value::array();
      for (int o = 0; o < kObjectsPerRoom; ++o)
        children.push_back(Value{{"name", fmt::format("spr_{}_o{}", room, o)},
                                 {"kind", "spr"},
                                 {"params", {{"pos_x", o * 10}, {"width", 20}, {"height", 20}}}});
      const fs::path folder = root_ / "levels" / "level1" / room;
      // The folder has to exist first, since an ofstream does not create directories. The
      // temporary stream closes at the end of its statement, so the file is complete before a
      // platform reads it.
      fs::create_directories(folder);
      std::ofstream(folder / "scene.json")
          << Value{{"name", room}, {"kind", "obj"}, {"children", children}}.dump(1);
    }
  }
  ~BenchAssets() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

std::unique_ptr<platform::Platform> MakePlatform(const BenchAssets& assets, const fs::path& data) {
  platform::PlatformOptions options;
  options.data_dir = data;
  options.assets_root = assets.root();
  auto p = std::make_unique<platform::Platform>(options);
  game::InstallGame(*p, {.content = false});
  p->modules().Register(std::string("assets/levels/level1/mod_level1"),
                        [] { return std::make_unique<BenchChapter>(); });
  for (int i = 0; i < kModules; ++i) {
    const std::string room = RoomName(i);
    // Dropping the three characters of "rm_" turns rm_r07 into the path
    // assets/levels/level1/rm_r07/mod_r07. The factory copies the name and number because it is
    // called after the loop has moved on.
    p->modules().Register(fmt::format("assets/levels/level1/{}/mod_{}", room, room.substr(3)),
                          [room, i] { return std::make_unique<BenchRoom>(room, i); });
  }
  return p;
}

void BM_ChapterLoad(benchmark::State& state) {
  BenchAssets assets;
  // The profile folder lies under the assets root, so the destructor of assets removes it too.
  const fs::path data = assets.root() / "data";
  {
    // A profile with every other event done.
    auto p = MakePlatform(assets, data);
    p->profiles().Add("player");
    p->profiles().SetCurrent("player");
    game::ProfileRecord record;
    // This marks 150 events done. As kModules is even, they all belong to even-numbered rooms:
    // event 42 goes to room 2, while odd rooms have nothing done.
    for (int e = 0; e < kEvents; e += 2) record.progress["std"].events[EventName(e)].done = 1;
    p->profiles().Record() = game::ProfileRecordToValue(record);
    p->profiles().SaveAll();
  }
  for (auto _ : state) {
    // Building the platform and launching the common module stay outside the timing, as does the
    // teardown below; every iteration starts from a new platform on the same saved profile.
    state.PauseTiming();
    auto p = MakePlatform(assets, data);
    p->Launch(game::paths::kCommon);
    state.ResumeTiming();
    p->Dispatch([&] {
      auto* world = dynamic_cast<game::World*>(p->levels().Current());
      world->hubs().common.LevelSwitch("level1", std::nullopt);
    });
    benchmark::DoNotOptimize(p->scene().Count());
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChapterLoad)->Unit(benchmark::kMillisecond);

void BM_FireEventWithQueuedEntries(benchmark::State& state) {
  platform::Log log;
  game::CmnState cmn;
  game::EventBus bus(cmn, [] { return std::string("rm_here"); }, log);
  for (int i = 0; i < 2000; ++i) {
    const std::string event = fmt::format("evt_waiting_{}", i);
    // The owners are 40 other rooms with 50 entries each, none of them the room that the bus is
    // told is current.
    bus.AddSubscriber(event, [] {}, fmt::format("rm_away_{}", i % 40));
    bus.AddSubscribersToQueue(event);
  }
  int runs = 0;
  bus.AddSubscriber("evt_fired", [&runs] { ++runs; }, std::string("rm_here"));
  for (auto _ : state) bus.CallEventHandler("evt_fired", std::nullopt);
  benchmark::DoNotOptimize(runs);
  // Read after the loop, so the figure shows how many entries were still waiting once the firings
  // were over.
  state.counters["queued"] = static_cast<double>(bus.QueueSize());
}
BENCHMARK(BM_FireEventWithQueuedEntries);

}  // namespace
