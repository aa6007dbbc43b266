// A story chapter's start, for every chapter the chapter tests run over:
// the game's own by their place in the chapter catalogue, a test chapter by
// its name on its own assets laid over the game's. From the switch into the
// chapter to the end of its Start (HUD, walkthrough file, inventory module,
// chapter load, the saved room's entry), with a new profile, with one whose
// first composite items are built (where the chapter's table names them),
// and with the heaviest replay: every walkthrough event but the last done,
// so the load queues every handler. A chapter's rooms, scenes and
// mini-games not built yet stand empty.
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
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_facts.h"
#include "unbuilt_scenes.h"

namespace {

namespace fs = std::filesystem;

using bench_support::DataDir;

// The benchmark's second argument.
enum class Saved { fresh = 0, composites_built = 1, all_but_last = 2 };

game::ProfileRecord CompositesBuilt(const game::ChapterSpec& spec) {
  game::ProfileRecord record;
  for (const std::string& e : testing_support::FactsOf(spec).saved.composites_built)
    record.progress[spec.progress_type].events[e].done = 1;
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
      return CompositesBuilt(spec);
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

// What a case starts: the chapter, and its assets (the game's, or a copy
// with the chapter's own laid over them).
struct StartCase {
  testing_support::CatalogueChapter chapter;
  std::string key;
  Saved saved = Saved::fresh;
};

// The installed game with the chapter's story, its unbuilt modules standing empty.
std::unique_ptr<platform::Platform> ChapterPlatform(
    const fs::path& data, const fs::path& assets,
    const testing_support::CatalogueChapter& chapter) {
  platform::PlatformOptions options;
  options.data_dir = data;
  options.assets_root = assets;
  auto p = std::make_unique<platform::Platform>(options);
  game::InstallGame(
      *p, {.chapters = chapter.chapters ? chapter.chapters : game::DefaultChapterCatalogue()});
  bench_support::RegisterUnbuiltScenes(p->modules(), *chapter.spec);
  return p;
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

void ChapterStart(benchmark::State& state, const StartCase& c) {
  const game::ChapterSpec& spec = *c.chapter.spec;
  state.SetLabel(fmt::format("{}, {}{}", testing_support::CatalogueChapterName(c.chapter),
                             LabelOf(c.saved),
                             bench_support::HasUnbuiltScenes(spec) ? ", unbuilt rooms empty" : ""));
  DataDir data;
  const fs::path assets = testing_support::AssetsOf(data, c.chapter);
  {
    auto p = ChapterPlatform(data.path() / "data", assets, c.chapter);
    if (!bench_support::SavePlayer(*p, RecordOf(c.saved, *p, spec))) {
      state.SkipWithError("the walkthrough file is refused");
      return;
    }
  }
  const std::string name =
      fmt::format("chapter.Start/chapter:{}/saved:{}", c.key, static_cast<int>(c.saved));
  std::size_t faults = 0;
  bool shown = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = ChapterPlatform(data.path() / "data", assets, c.chapter);
    p->Launch(game::paths::kCommon);
    state.ResumeTiming();
    p->Dispatch([&] {
      auto* world = dynamic_cast<game::World*>(p->levels().Current());
      world->hubs().common.LoadCurrent();
      world->hubs().common.LevelSwitch(spec.name, std::nullopt);
    });
    benchmark::DoNotOptimize(p->scene().Count());
    state.PauseTiming();
    if (!InChapterRoom(*p, spec)) {
      state.SkipWithError("the chapter's start entered no room");
      break;
    }
    const std::vector<std::string> lines = bench_support::FaultLines(p->log());
    faults = lines.size();
    if (!shown) bench_support::ShowLines(name, lines);
    shown = true;
    p.reset();
    state.ResumeTiming();
  }
  state.counters["fault_lines"] = static_cast<double>(faults);
}

// Every chapter's cases: a game chapter by its place in the catalogue, a
// test chapter by its name; the composites' case where the table names them.
std::vector<StartCase> StartCases() {
  std::vector<StartCase> cases;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters()) {
    const std::string key =
        chapter.own_assets.empty()
            ? std::to_string(game::DefaultChapterCatalogue()->OrderOf(chapter.Name()))
            : testing_support::CatalogueChapterName(chapter);
    cases.push_back({chapter, key, Saved::fresh});
    if (!testing_support::FactsOf(*chapter.spec).saved.composites_built.empty())
      cases.push_back({chapter, key, Saved::composites_built});
    cases.push_back({chapter, key, Saved::all_but_last});
  }
  return cases;
}

bool RegisterChapterStarts() {
  for (const StartCase& c : StartCases())
    benchmark::RegisterBenchmark(
        fmt::format("chapter.Start/chapter:{}/saved:{}", c.key, static_cast<int>(c.saved)).c_str(),
        [c](benchmark::State& state) { ChapterStart(state, c); })
        ->Unit(benchmark::kMillisecond);
  return true;
}

const bool kRegistered = RegisterChapterStarts();

}  // namespace
