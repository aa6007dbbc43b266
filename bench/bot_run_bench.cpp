// A whole auto-play run of the bot, headless, on the playable fixture chapter
// and on a chapter of the game's own assets by its place in the chapter
// catalogue: game seconds played per wall
// second (the goal is at least 1,000). The
// same per second of the process's processor time stays readable on a
// loaded machine, where the wall figure waits for the processor and for the
// disk's flushes of each room entry's autosave.
#include <benchmark/benchmark.h>

#ifdef HOG_CHEATS

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "fault_lines.h"
#include "game/levels/common/chapter/chapters.h"
#include "support/bot/bot_rig.h"
#include "support/bot/chapter_bot_setup.h"
#include "game/whole_game/whole_game_bot_setup.h"

namespace {

struct RunFigures {
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  double cpu_seconds = 0.0;
  bool completed = true;
  // Of the last run: its report line, its walkthrough events left undone and
  // its trace lines that show a fault.
  std::string report = "no report";
  std::size_t undone = 0;
  std::vector<std::string> faults;
};

// One run from a fresh profile, bounded in game time so a run that never
// reports ends too.
void PlayOnce(const testing_support::BotRunSetup& setup, double max_game_seconds,
              RunFigures& figures) {
  testing_support::BotRun run(setup);
  // The chapter's start and the bot's first step; the run itself is timed.
  run.Play(0.0);
  const double before = run.rig().platform().Now();
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  const std::optional<std::string> report = run.Continue(max_game_seconds);
  figures.cpu_seconds += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  figures.wall_seconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.game_seconds += run.rig().platform().Now() - before;
  figures.completed =
      figures.completed && report && report->find("bot: completed") != std::string::npos;
  figures.report = report.value_or("no report");
  figures.undone = run.UndoneEvents().size();
  figures.faults = bench_support::FaultLines(run.rig().platform().log());
}

void Report(benchmark::State& state, std::string_view name, const RunFigures& f) {
  state.counters["game_s_per_wall_s"] =
      f.wall_seconds > 0.0 ? f.game_seconds / f.wall_seconds : 0.0;
  state.counters["game_s_per_cpu_s"] = f.cpu_seconds > 0.0 ? f.game_seconds / f.cpu_seconds : 0.0;
  state.counters["game_s_per_run"] = f.game_seconds / static_cast<double>(state.iterations());
  state.counters["completed"] = f.completed ? 1.0 : 0.0;
  state.counters["events_undone"] = static_cast<double>(f.undone);
  state.counters["fault_lines"] = static_cast<double>(f.faults.size());
  bench_support::ShowLines(name, f.faults);
  bench_support::ShowLines(name, {f.report});
}

void BM_BotRunFixtureChapter(benchmark::State& state) {
  RunFigures figures;
  for (auto _ : state) PlayOnce(testing_support::BotRunSetup{}, 3600.0, figures);
  Report(state, "BotRunFixtureChapter", figures);
}
BENCHMARK(BM_BotRunFixtureChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

// A chapter with its own modules, to the switch to the next one, with the
// set-up its table gives.
void BotRunChapter(benchmark::State& state, const testing_support::CatalogueChapter& chapter,
                   int order) {
  state.SetLabel(chapter.Name());
  const testing_support::BotRunSetup setup = testing_support::ChapterBotSetup(chapter);
  RunFigures figures;
  for (auto _ : state) PlayOnce(setup, 7200.0, figures);
  Report(state, fmt::format("bot.Run/chapter:{}", order), figures);
}

// A case for every built chapter of the catalogue, by its place.
bool RegisterChapterRuns() {
  for (const testing_support::PlacedChapter& placed : testing_support::BuiltChaptersByPlace())
    benchmark::RegisterBenchmark(
        fmt::format("bot.Run/chapter:{}", placed.order).c_str(),
        [placed](benchmark::State& state) { BotRunChapter(state, placed.chapter, placed.order); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}

const bool kRegistered = RegisterChapterRuns();

// The whole game in one run: a new player's first launch, the story's three
// chapters, the menu and its extras' door, the bonus chapter to its credits;
// the menu's screens are timed with the chapters.
void PlayWholeGameOnce(RunFigures& figures) {
  testing_support::BotRun run(testing_support::WholeGameBotSetup());
  const double before = run.rig().platform().Now();
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  std::size_t undone = 0;
  bool completed = true;
  std::string last = "no report";
  const testing_support::WholeGameOutcome outcome = testing_support::PlayTheWholeGame(
      run, [&](const game::ChapterSpec& chapter, const std::optional<std::string>& report) {
        completed = completed && report && report->find("bot: completed") != std::string::npos;
        last = report.value_or("no report");
        undone += testing_support::UndoneEventsOf(run, chapter).size();
      });
  figures.cpu_seconds += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  figures.wall_seconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.game_seconds += run.rig().platform().Now() - before;
  figures.completed = figures.completed && completed && outcome.missing_screen.empty();
  figures.report = outcome.missing_screen.empty() ? last : "never came: " + outcome.missing_screen;
  figures.undone = undone;
  figures.faults = bench_support::FaultLines(run.rig().platform().log());
}

void BM_BotRunWholeGame(benchmark::State& state) {
  RunFigures figures;
  for (auto _ : state) PlayWholeGameOnce(figures);
  Report(state, "bot.Run/whole_game", figures);
}
BENCHMARK(BM_BotRunWholeGame)->Name("bot.Run/whole_game")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

#endif  // HOG_CHEATS
