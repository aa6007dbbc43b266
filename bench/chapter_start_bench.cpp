// A story chapter's start on the game's own assets, the chapter by its place
// in the chapter catalogue: from the switch into the chapter to the end of
// its Start (HUD, walkthrough file, inventory module, chapter load, the
// saved room's entry), with a new profile, with one whose first composite
// items are built (chapter 1's), and with the heaviest replay: every
// walkthrough event but the last done, so the load queues every handler.
// A chapter's rooms, scenes and mini-games not built yet stand empty.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "fault_lines.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "installed_game.h"
#include "unbuilt_scenes.h"

namespace {

namespace fs = std::filesystem;

using bench_support::DataDir;
using bench_support::MakePlatform;

// The benchmark's second argument.
enum class Saved { fresh = 0, composites_built = 1, all_but_last = 2 };

game::ProfileRecord CompositesBuilt() {
  game::ProfileRecord record;
  for (const char* e : {"get_ipsedativesachet", "get_chamomile", "get_lavender", "get_melissa",
                        "use_chamomile", "use_lavender", "use_melissa", "get_sedative",
                        "get_ipemptyvessels", "get_corks", "use_corks"})
    record.progress["std"].events[e].done = 1;
  return record;
}

// Every row of the shipped walkthrough but the last done, the player in the
// last row's room, where that last step waits. Empty when the file is refused.
std::optional<game::ProfileRecord> AllButLast(platform::Platform& p,
                                           const game::ChapterSpec& spec) {
  const game::WalkthroughTable table = game::LoadWalkthroughFile(
      p.loader(), p.log(), {p.AssetsRoot(), game::WalkthroughFileOf(spec.name)});
  if (!table.Ok() || table.rows.empty()) return std::nullopt;
  game::ProfileRecord record;
  game::ProgressSet& set = record.progress[spec.progress_type];
  set.common.chapter = spec.name;
  set.common.currentroom = table.rows.back().place;
  for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
    game::ProgressEntry& entry = set.events[table.rows[i].event];
    entry.done = 1;
    entry.start = 1;
  }
  return record;
}

std::optional<game::ProfileRecord> RecordOf(Saved saved, platform::Platform& p,
                                            const game::ChapterSpec& spec) {
  switch (saved) {
    case Saved::composites_built:
      return CompositesBuilt();
    case Saved::all_but_last:
      return AllButLast(p, spec);
    case Saved::fresh:
      break;
  }
  return game::ProfileRecord{};
}

const char* LabelOf(Saved saved) {
  switch (saved) {
    case Saved::composites_built:
      return "composites built";
    case Saved::all_but_last:
      return "all but the last event done";
    case Saved::fresh:
      break;
  }
  return "new profile";
}

// The installed game, with the chapter's unbuilt modules standing empty.
std::unique_ptr<platform::Platform> ChapterPlatform(const fs::path& data,
                                                    const game::ChapterSpec& spec) {
  auto p = MakePlatform(data);
  bench_support::RegisterUnbuiltScenes(p->modules(), spec);
  return p;
}

bool SaveProfile(const fs::path& data, Saved saved, const game::ChapterSpec& spec) {
  auto p = ChapterPlatform(data, spec);
  return bench_support::SavePlayer(*p, RecordOf(saved, *p, spec));
}

// The built chapter at `order` of the game's catalogue; null for none.
const game::ChapterSpec* ChapterAt(int order) {
  const game::ChapterEntry* entry =
      game::DefaultChapterCatalogue()->Find(game::DefaultChapterCatalogue()->NameAt(order));
  return entry ? entry->spec : nullptr;
}

// A start that went back to the menu, or stopped short of a room, measures
// something else.
bool InChapterRoom(platform::Platform& p, const game::ChapterSpec& spec) {
  auto* world = dynamic_cast<game::World*>(p.levels().Current());
  if (!world || world->record().progress[spec.progress_type].common.chapter != spec.name)
    return false;
  const std::optional<std::string> room = world->hubs().common.GetCurrentRoom();
  return room && room->starts_with("rm_");
}

void BM_ChapterStart(benchmark::State& state) {
  const game::ChapterSpec* spec = ChapterAt(static_cast<int>(state.range(0)));
  if (!spec) {
    state.SkipWithError("no built chapter at that place of the catalogue");
    return;
  }
  const auto saved = static_cast<Saved>(state.range(1));
  state.SetLabel(fmt::format("{}, {}{}", spec->name, LabelOf(saved),
                             bench_support::HasUnbuiltScenes(*spec) ? ", unbuilt rooms empty" : ""));
  DataDir data;
  if (!SaveProfile(data.path(), saved, *spec)) {
    state.SkipWithError("the walkthrough file is refused");
    return;
  }
  std::size_t faults = 0;
  bool shown = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = ChapterPlatform(data.path(), *spec);
    p->Launch(game::paths::kCommon);
    state.ResumeTiming();
    p->Dispatch([&] {
      auto* world = dynamic_cast<game::World*>(p->levels().Current());
      world->hubs().common.LoadCurrent();
      world->hubs().common.LevelSwitch(spec->name, std::nullopt);
    });
    benchmark::DoNotOptimize(p->scene().Count());
    state.PauseTiming();
    if (!InChapterRoom(*p, *spec)) {
      state.SkipWithError("the chapter's start entered no room");
      break;
    }
    const std::vector<std::string> lines = bench_support::FaultLines(p->log());
    faults = lines.size();
    if (!shown)
      bench_support::ShowLines(
          fmt::format("chapter.Start/chapter:{}/saved:{}", state.range(0), state.range(1)), lines);
    shown = true;
    p.reset();
    state.ResumeTiming();
  }
  state.counters["fault_lines"] = static_cast<double>(faults);
}
// A later chapter adds its cases: {place, 0} and {place, 2}.
BENCHMARK(BM_ChapterStart)
    ->Name("chapter.Start")
    ->ArgNames({"chapter", "saved"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 0})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
