// The toolkit's smart hint search over a walkthrough of 300 events spread
// over 40 places (rooms in a chain with a zoom zone each), half of them done
// and none of the rest actionable: the table set-up once per chapter, one
// request for the next step in the first room, and the cross-room search,
// which then walks the whole chain.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "game/game_install.h"
#include "game/toolkit/ld_impl.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

using platform::ObjectKind;

constexpr int kRooms = 20;  // and one zone in each: 40 places
constexpr int kEvents = 300;

std::string Room(int i) { return fmt::format("rm_r{:02}", i); }
std::string Zone(int i) { return fmt::format("zz_r{:02}", i); }
std::string Event(int i) { return fmt::format("get_e{:03}", i); }

class BenchChapter : public game::ChapterModule {
 public:
  BenchChapter() : ChapterModule("level1") {}
  void Start(const std::optional<std::string>&) override {
    game::ChapterDescription& game = world().game();
    for (int i = 0; i < kRooms; ++i) game.room_names.push_back(Room(i));
    for (int e = 0; e < kEvents; ++e) game.progress_names.push_back(Event(e));
  }
};

// The places, their gates and objects, and a record per event.
void BuildChapter(game::World& w) {
  platform::SceneGraph& scene = w.platform().scene();
  for (int i = 0; i < kRooms; ++i) {
    const std::string room = Room(i);
    scene.Create(ObjectKind::Obj, room, platform::roots::kStorage);
    scene.Create(ObjectKind::Obj, Zone(i), platform::roots::kStorage);
    const std::string zone_gate = fmt::format("gzz_r{:02}_r{:02}", i, i);
    scene.Create(ObjectKind::Obj, zone_gate, room);
    scene.SetNum(zone_gate, platform::Num::input, 1.0);
    if (i + 1 < kRooms) {
      const std::string gate = fmt::format("grm_r{:02}_r{:02}", i, i + 1);
      scene.Create(ObjectKind::Obj, gate, room);
      scene.SetNum(gate, platform::Num::input, 1.0);
    }
  }
  // As the chapter load sets it: the progress type in play.
  w.record().currentprogress = "std";
  w.hubs().prg.current = "std";
  game::ProgressSet& progress = w.record().progress["std"];
  for (int e = 0; e < kEvents; ++e) {
    const int i = e % kRooms;
    game::HintRecord r;
    r.type = "get";
    r.room = Room(i);
    r.get_obj = fmt::format("spr_o{}", e);
    const bool in_zone = (e / kRooms) % 2 == 1;
    if (in_zone) {
      r.zz = Zone(i);
      r.zz_gate = fmt::format("gzz_r{:02}_r{:02}", i, i);
    }
    scene.Create(ObjectKind::Spr, *r.get_obj, in_zone ? Zone(i) : Room(i));
    w.hubs().common_impl.AddHintRecord(Event(e), r);
    progress.events[Event(e)].done = e < kEvents / 2 ? 1 : 0;
  }
}

struct Game {
  Game() {
    platform::PlatformOptions options;
    options.data_dir = std::filesystem::temp_directory_path() / "hog-smart-hint-bench";
    options.assets_root = HOG_SOURCE_ASSETS;
    p = std::make_unique<platform::Platform>(options);
    game::InstallGame(*p, {.content = false});
    p->modules().Register(std::string("assets/levels/level1/mod_level1"),
                          [] { return std::make_unique<BenchChapter>(); });
    p->Launch(game::paths::kCommon);
    p->Dispatch([&] { world().hubs().common.LevelSwitch("level1", std::nullopt); });
    p->Dispatch([&] { BuildChapter(world()); });
  }
  game::World& world() { return *dynamic_cast<game::World*>(p->levels().Current()); }
  game::LdImpl& toolkit() { return *world().FindAs<game::LdImpl>("ld_impl"); }
  std::unique_ptr<platform::Platform> p;
};

void BM_SmartHintInit(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.p->Dispatch([&] { g.toolkit().smart_hint().SmartHint_Init(); });
  state.counters["places"] =
      static_cast<double>(g.toolkit().smart_hint_tables().smart_hint_full.size());
}
BENCHMARK(BM_SmartHintInit)->Unit(benchmark::kMicrosecond);

void BM_SmartHintNearest(benchmark::State& state) {
  Game g;
  g.p->Dispatch([&] { g.world().hubs().common.GotoRoom(Room(0), {.fade = false}); });
  g.p->Advance(2.0);
  g.p->Dispatch([&] { g.toolkit().smart_hint().SmartHint_Init(); });
  std::optional<std::string> answer;
  for (auto _ : state)
    g.p->Dispatch([&] { answer = g.toolkit().smart_hint().SmartHint_GetNearestPrg(); });
  benchmark::DoNotOptimize(answer);
}
BENCHMARK(BM_SmartHintNearest)->Unit(benchmark::kMicrosecond);

void BM_SmartHintFullSearch(benchmark::State& state) {
  Game g;
  g.p->Dispatch([&] { g.toolkit().smart_hint().SmartHint_Init(); });
  std::optional<std::string> answer;
  for (auto _ : state)
    g.p->Dispatch(
        [&] { answer = g.toolkit().smart_hint().SmartHint_GetNearestPrg_Full({.room = Room(0)}); });
  benchmark::DoNotOptimize(answer);
}
BENCHMARK(BM_SmartHintFullSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
