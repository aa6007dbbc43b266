// One 60 Hz tick of a chapter on the game's own assets with the chapter's
// full HUD, the chapter by its place in the chapter catalogue, at its
// busiest moment along the bot's play-through: at every half second of it
// the animations, tracks, sounds, particle systems and timers running are
// counted, and the moment with the most running at once is kept. The game's
// own things at that moment run down within a few seconds, so the moment is
// made again for every batch of ticks: the same play-through up to it (the
// engine and the bot are deterministic), the bot stopped, then one batch
// ticked and timed tick by tick. The counters give what runs at the start
// and at the end of the last batch.
#include <benchmark/benchmark.h>

#ifdef HOG_CHEATS

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "fault_lines.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/hubs.h"
#include "support/bot/chapter_bot_setup.h"

namespace {

using testing_support::BotRun;
using testing_support::BotRunSetup;

// What runs on the platform clock at one moment.
struct Running {
  std::size_t anims = 0;
  std::size_t tracks = 0;
  std::size_t sounds = 0;
  std::size_t particles = 0;
  std::size_t timers = 0;
  std::size_t videos = 0;
  std::size_t objects = 0;
  std::size_t Total() const { return anims + tracks + sounds + particles + timers + videos; }
};

Running CountRunning(platform::Platform& p) {
  Running r{.anims = p.anims().Count(),
            .tracks = p.tracks().Count(),
            .sounds = p.sound().Count(),
            .particles = 0,
            .timers = p.timers().Count(),
            .videos = p.videos().Count(),
            .objects = p.scene().Count()};
  p.scene().VisitDrawOrder([&](const platform::Object& o) {
    if (o.Kind() == platform::ObjectKind::PartSys && p.particles().IsPlaying(o.Name()))
      ++r.particles;
    return true;
  });
  return r;
}

// The busiest moment of a play-through: how many half-second slices of
// play after the bot's start lead to it, and what ran then.
struct Busiest {
  bool found = false;
  int slices = 0;
  Running running;
  std::string report;
};

Busiest FindBusiest(const BotRunSetup& setup) {
  constexpr int kMaxSlices = static_cast<int>(7200.0 / BotRun::kSlice);
  BotRun run(setup);
  run.Play(0.0);
  Busiest best{.found = true, .running = CountRunning(run.rig().platform()), .report = {}};
  for (int slice = 1; slice <= kMaxSlices; ++slice) {
    const std::optional<std::string> report = run.Continue(BotRun::kSlice);
    const Running now = CountRunning(run.rig().platform());
    if (now.Total() > best.running.Total()) {
      best.slices = slice;
      best.running = now;
    }
    if (report) {
      best.report = *report;
      break;
    }
  }
  return best;
}

// Found once a process: every repetition ticks the same moment.
const Busiest& BusiestOf(const std::string& chapter, const BotRunSetup& setup) {
  static std::map<std::string, Busiest> found;
  auto it = found.find(chapter);
  if (it == found.end()) it = found.emplace(chapter, FindBusiest(setup)).first;
  return it->second;
}

void SetCounters(benchmark::State& state, const Running& r, const std::string& prefix) {
  state.counters[prefix + "anims"] = static_cast<double>(r.anims);
  state.counters[prefix + "tracks"] = static_cast<double>(r.tracks);
  state.counters[prefix + "sounds"] = static_cast<double>(r.sounds);
  state.counters[prefix + "particles"] = static_cast<double>(r.particles);
  state.counters[prefix + "timers"] = static_cast<double>(r.timers);
  state.counters[prefix + "videos"] = static_cast<double>(r.videos);
}

// A quarter second of play from the moment: the batch stays inside what the
// moment started, and a run makes it again a few times.
constexpr int kBatch = 15;
constexpr int kBatches = 20;

// The play-through brought to its busiest moment with the bot stopped;
// null when the replay does not meet the moment.
std::unique_ptr<BotRun> MakeMoment(const BotRunSetup& setup, const Busiest& busiest) {
  auto run = std::make_unique<BotRun>(setup);
  run->Play(0.0);
  for (int slice = 0; slice < busiest.slices; ++slice) run->Continue(BotRun::kSlice);
  if (CountRunning(run->rig().platform()).Total() != busiest.running.Total()) return nullptr;
  run->rig().Run([&] {
    if (auto* bot = run->Bot()) bot->BotTryStartStop();
  });
  run->rig().platform().log().Clear();
  return run;
}

void ChapterBusiestTick(benchmark::State& state, const testing_support::CatalogueChapter& of,
                        int order) {
  const std::string& chapter = of.Name();
  const BotRunSetup setup = testing_support::ChapterBotSetup(of);
  const Busiest& busiest = BusiestOf(chapter, setup);
  std::unique_ptr<BotRun> run;
  Running start, end;
  std::vector<std::string> faults;
  int ticked = kBatch;
  for (auto _ : state) {
    if (ticked == kBatch) {
      if (run) {
        end = CountRunning(run->rig().platform());
        faults = bench_support::FaultLines(run->rig().platform().log());
      }
      run = MakeMoment(setup, busiest);
      if (!run) {
        state.SkipWithError("the replayed play-through does not meet the moment it found");
        return;
      }
      start = CountRunning(run->rig().platform());
      ticked = 0;
    }
    platform::Platform& p = run->rig().platform();
    const auto before = std::chrono::steady_clock::now();
    p.Advance(platform::Platform::kTick);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    ++ticked;
  }
  if (run) {
    end = CountRunning(run->rig().platform());
    faults = bench_support::FaultLines(run->rig().platform().log());
    const std::string room = run->rig().hubs().common.GetCurrentRoom().value_or("?");
    const std::optional<std::string> zone = run->rig().hubs().common.GetCurrentSubRoom();
    state.SetLabel(fmt::format("{} at {} s of play, {}{}", chapter,
                               static_cast<double>(busiest.slices) * BotRun::kSlice, room,
                               zone ? " / " + *zone : ""));
  }
  bench_support::ShowLines(fmt::format("chapter.BusiestTick/chapter:{}", order), faults);
  SetCounters(state, start, "");
  SetCounters(state, end, "after_");
  state.counters["running"] = static_cast<double>(start.Total());
  state.counters["running_after"] = static_cast<double>(end.Total());
  state.counters["objects"] = static_cast<double>(start.objects);
  state.counters["fault_lines"] = static_cast<double>(faults.size());
}
// A case for every built chapter of the catalogue, by its place.
bool RegisterBusiestTicks() {
  for (const testing_support::PlacedChapter& placed : testing_support::BuiltChaptersByPlace())
    benchmark::RegisterBenchmark(
        fmt::format("chapter.BusiestTick/chapter:{}", placed.order).c_str(),
        [placed](benchmark::State& state) {
          ChapterBusiestTick(state, placed.chapter, placed.order);
        })
        ->Iterations(kBatch * kBatches)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  return true;
}

const bool kRegistered = RegisterBusiestTicks();

}  // namespace

#endif  // HOG_CHEATS
