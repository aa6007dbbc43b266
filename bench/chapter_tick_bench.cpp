// One 60 Hz tick of a chapter on the game's own assets with the chapter's
// full HUD, the chapter by its place in the chapter catalogue. Each chapter
// names what its case ticks:
// - its busiest moment along the bot's play-through: at every half second
//   of it the animations, tracks, sounds, particle systems and timers
//   running are counted, and the moment with the most running at once is
//   kept. Each run plays the same play-through up to that moment (the
//   engine and the bot are deterministic), stops the bot, and ticks on from
//   there; the counters give what runs then;
// - or its room with the most objects, counted in the rooms' scene files,
//   as the player just arriving finds it: zones parked, the room's effects
//   group looping.
#include <benchmark/benchmark.h>

#ifdef HOG_CHEATS

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "chapter_bot_setups.h"
#include "fault_lines.h"
#include "room_with_most_objects.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/hubs.h"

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
const Busiest& BusiestOf(const std::string& chapter) {
  static std::map<std::string, Busiest> found;
  auto it = found.find(chapter);
  if (it == found.end()) it = found.emplace(chapter, FindBusiest(bench_support::ChapterBotSetups().at(chapter)())).first;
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

// Two seconds of play from the moment: long enough to time, short enough
// that the moment is still the busiest one.
constexpr int kTicks = 120;

enum class TickedMoment { busiest_of_play, room_with_most_objects };

// A later chapter adds its row.
const std::map<std::string, TickedMoment>& MomentOfChapter() {
  static const std::map<std::string, TickedMoment> moments = {
      {"level1", TickedMoment::busiest_of_play},
      {"level2", TickedMoment::room_with_most_objects},
  };
  return moments;
}

void TickRoomWithMostObjects(benchmark::State& state, const std::string& chapter, int order) {
  bench_support::DataDir data;
  std::string room;
  std::size_t in_file = 0;
  {
    auto counting = bench_support::MakePlatform(data.path());
    const bench_support::RoomCount most = bench_support::RoomWithMostObjects(*counting, chapter);
    room = most.room;
    in_file = most.objects;
  }
  if (room.empty()) {
    state.SkipWithError("the chapter's folder holds no room");
    return;
  }
  bench_support::RoomOnScreen shown = bench_support::ShowRoomJustArrived(data.path(), chapter, room);
  if (!shown.fault.empty() || !shown.platform) {
    state.SkipWithError(shown.fault.c_str());
    return;
  }
  platform::Platform& p = *shown.platform;
  state.SetLabel(fmt::format("{}, {} ({} objects in its scene file)", chapter, room, in_file));
  const Running before = CountRunning(p);
  p.log().Clear();
  for (auto _ : state) p.Advance(platform::Platform::kTick);

  const std::vector<std::string> faults = bench_support::FaultLines(p.log());
  bench_support::ShowLines(fmt::format("chapter.BusiestTick/chapter:{}", order), faults);
  SetCounters(state, before, "");
  SetCounters(state, CountRunning(p), "after_");
  state.counters["running"] = static_cast<double>(before.Total());
  state.counters["objects"] = static_cast<double>(before.objects);
  state.counters["objects_in_file"] = static_cast<double>(in_file);
  state.counters["ambient_loops"] = shown.ambient_loops;
  state.counters["fault_lines"] = static_cast<double>(faults.size());
}

void BM_ChapterBusiestTick(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const std::string chapter = game::DefaultChapterCatalogue()->NameAt(order);
  const auto moment = MomentOfChapter().find(chapter);
  if (moment == MomentOfChapter().end()) {
    state.SkipWithError("no ticked moment named for the chapter at that place of the catalogue");
    return;
  }
  if (moment->second == TickedMoment::room_with_most_objects) {
    TickRoomWithMostObjects(state, chapter, order);
    return;
  }
  if (!bench_support::ChapterBotSetups().contains(chapter)) {
    state.SkipWithError("no bot set-up for the chapter at that place of the catalogue");
    return;
  }
  const Busiest& busiest = BusiestOf(chapter);
  BotRun run(bench_support::ChapterBotSetups().at(chapter)());
  run.Play(0.0);
  for (int slice = 0; slice < busiest.slices; ++slice) run.Continue(BotRun::kSlice);
  platform::Platform& p = run.rig().platform();
  const Running replayed = CountRunning(p);
  if (replayed.Total() != busiest.running.Total()) {
    state.SkipWithError("the replayed play-through does not meet the moment it found");
    return;
  }
  run.rig().Run([&] {
    if (auto* bot = run.Bot()) bot->BotTryStartStop();
  });
  const std::string room = run.rig().hubs().common.GetCurrentRoom().value_or("?");
  const std::optional<std::string> zone = run.rig().hubs().common.GetCurrentSubRoom();
  state.SetLabel(fmt::format("{} at {} s of play, {}{}", chapter,
                             static_cast<double>(busiest.slices) * BotRun::kSlice, room,
                             zone ? " / " + *zone : ""));
  p.log().Clear();
  for (auto _ : state) p.Advance(platform::Platform::kTick);

  const std::vector<std::string> faults = bench_support::FaultLines(p.log());
  bench_support::ShowLines(fmt::format("chapter.BusiestTick/chapter:{}", order), faults);
  SetCounters(state, replayed, "");
  SetCounters(state, CountRunning(p), "after_");
  state.counters["running"] = static_cast<double>(replayed.Total());
  state.counters["objects"] = static_cast<double>(replayed.objects);
  state.counters["fault_lines"] = static_cast<double>(faults.size());
}
// A later chapter adds its case: ->Arg(place).
BENCHMARK(BM_ChapterBusiestTick)
    ->Name("chapter.BusiestTick")
    ->ArgName("chapter")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kTicks)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // HOG_CHEATS
