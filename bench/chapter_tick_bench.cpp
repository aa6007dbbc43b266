// One 60 Hz tick of chapter 1's busiest room, the medium's study, on the
// game's own assets: the chapter's full HUD up, every zoom zone parked, the
// room's ambient animations (its effects group) running in a loop.
//
// Objects per room in the scene data, zones included (rooms only: scenes and
// mini-games hold 19 to 68): study 182 (43 animations, 8 videos), torture
// chamber 127, abandoned hall 126, castle kitchen 118, spirits room 118,
// basement corridor 91. The study decides by the most objects and the most
// animations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fault_lines.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "installed_game.h"

namespace {

constexpr const char* kRoom = "rm_mediumsstudy";
constexpr const char* kEffectsGroup = "obj_mediumsstudy_anim";

// The player has just arrived: the rows before the chapter's first pick-up
// (the intro, the first visit, the tutorial question) are done and nothing
// is taken yet, so the room still holds every object. Empty when the
// walkthrough file is refused.
std::optional<game::ProfileRecord> JustArrived(platform::Platform& p) {
  const game::WalkthroughTable table = game::LoadWalkthroughFile(
      p.loader(), p.log(), {p.AssetsRoot(), game::WalkthroughFileOf("level1")});
  if (!table.Ok()) return std::nullopt;
  game::ProfileRecord record;
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = "level1";
  set.common.currentroom = kRoom;
  for (const game::ProgressRow& row : table.rows) {
    if (row.event.starts_with("get_")) break;
    set.events[row.event].done = 1;
  }
  return record;
}

bool SaveProfile(const std::filesystem::path& data) {
  auto p = bench_support::MakePlatform(data);
  return bench_support::SavePlayer(*p, JustArrived(*p));
}

// Nothing in the game plays the effects group yet; as an ambient loop would,
// each of its animations starts again at its end.
class AmbientLoops {
 public:
  explicit AmbientLoops(platform::Platform& p) : p_(p) {}

  int StartAll(const std::string& group) {
    int started = 0;
    for (const std::string& child : p_.scene().ChildNames(group)) {
      const platform::Object* o = p_.scene().Find(child);
      if (o && o->Kind() == platform::ObjectKind::Anim && Play(child)) ++started;
    }
    return started;
  }

 private:
  bool Play(const std::string& anim) {
    return p_.anims().Play(anim, "DoAnim", [this, anim] { Play(anim); });
  }

  platform::Platform& p_;
};

void BM_Level1BusiestRoomTick(benchmark::State& state) {
  bench_support::DataDir data;
  if (!SaveProfile(data.path())) {
    state.SkipWithError("the walkthrough file is refused");
    return;
  }
  auto p = bench_support::MakePlatform(data.path());
  p->Launch(game::paths::kCommon);
  p->Dispatch([&] {
    auto* world = dynamic_cast<game::World*>(p->levels().Current());
    world->hubs().common.LoadCurrent();
    world->hubs().common.LevelSwitch("level1", std::nullopt);
  });
  // The room's entry fades in and its ambience starts.
  p->Advance(2.0);
  auto* world = dynamic_cast<game::World*>(p->levels().Current());
  const std::vector<std::string>* zones = world ? world->hubs().common.GetListSubRoom() : nullptr;
  if (!world || world->hubs().common.GetCurrentRoom() != kRoom || (zones && !zones->empty())) {
    state.SkipWithError("the study is not on screen with its zones parked");
    return;
  }
  AmbientLoops ambient(*p);
  const int loops = ambient.StartAll(kEffectsGroup);
  p->log().Clear();

  const double before = p->Now();
  for (auto _ : state) p->Advance(platform::Platform::kTick);
  const double ticks = (p->Now() - before) / platform::Platform::kTick;

  const std::vector<std::string> faults = bench_support::FaultLines(p->log());
  bench_support::ShowLines("level1.BusiestRoomTick", faults);
  state.counters["objects"] = static_cast<double>(p->scene().Count());
  state.counters["ambient_loops"] = loops;
  state.counters["anims_playing"] = static_cast<double>(p->anims().Count());
  state.counters["tracks"] = static_cast<double>(p->tracks().Count());
  state.counters["timers"] = static_cast<double>(p->timers().Count());
  state.counters["videos"] = static_cast<double>(p->videos().Count());
  state.counters["ticks_per_iteration"] = ticks / static_cast<double>(state.iterations());
  state.counters["fault_lines"] = static_cast<double>(faults.size());
}
BENCHMARK(BM_Level1BusiestRoomTick)->Name("level1.BusiestRoomTick")->Unit(benchmark::kMicrosecond);

}  // namespace
