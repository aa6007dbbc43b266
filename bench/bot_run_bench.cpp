// A whole auto-play run of the bot on the playable fixture chapter, headless:
// game seconds played per wall second (the goal is at least 1,000). The
// same per second of the process's processor time stays readable on a
// loaded machine, where the wall figure waits for the processor and for the
// disk's flushes of each room entry's autosave.
#include <benchmark/benchmark.h>

#ifdef HOG_CHEATS

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "support/bot_rig.h"

namespace {

void BM_BotRunFixtureChapter(benchmark::State& state) {
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  double cpu_seconds = 0.0;
  bool completed = true;
  for (auto _ : state) {
    testing_support::BotRun run(testing_support::BotRunSetup{});
    // The chapter's start and the bot's first step; the run itself is timed.
    run.Play(0.0);
    const double before = run.rig().platform().Now();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    const std::optional<std::string> report = run.Continue(3600.0);
    cpu_seconds += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game_seconds += run.rig().platform().Now() - before;
    completed = completed && report && report->find("bot: completed") != std::string::npos;
  }
  state.counters["game_s_per_wall_s"] = wall_seconds > 0.0 ? game_seconds / wall_seconds : 0.0;
  state.counters["game_s_per_cpu_s"] = cpu_seconds > 0.0 ? game_seconds / cpu_seconds : 0.0;
  state.counters["game_s_per_run"] = game_seconds / static_cast<double>(state.iterations());
  state.counters["completed"] = completed ? 1.0 : 0.0;
}
BENCHMARK(BM_BotRunFixtureChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

#endif  // HOG_CHEATS
