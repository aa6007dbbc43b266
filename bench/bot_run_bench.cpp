// A whole auto-play run of the bot on the playable fixture chapter, headless:
// game seconds played per wall second (the goal is at least 1,000).
#include <benchmark/benchmark.h>

#ifdef HOG_CHEATS

#include <chrono>
#include <optional>
#include <string>

#include "support/bot_rig.h"

namespace {

void BM_BotRunFixtureChapter(benchmark::State& state) {
  double game_seconds = 0.0;
  double wall_seconds = 0.0;
  bool completed = true;
  for (auto _ : state) {
    testing_support::BotRun run(testing_support::BotRunSetup{});
    // The chapter's start and the bot's first step; the run itself is timed.
    run.Play(0.0);
    const double before = run.rig().platform().Now();
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> report = run.Continue(3600.0);
    wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game_seconds += run.rig().platform().Now() - before;
    completed = completed && report && report->find("bot: completed") != std::string::npos;
  }
  state.counters["game_s_per_wall_s"] = wall_seconds > 0.0 ? game_seconds / wall_seconds : 0.0;
  state.counters["completed"] = completed ? 1.0 : 0.0;
}
BENCHMARK(BM_BotRunFixtureChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

#endif  // HOG_CHEATS
