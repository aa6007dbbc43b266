// The hint search over a walkthrough of 300 events spread over 40 modules
// (rooms with zoom zones, scenes, composite windows), each event with a hint
// record and up to three prerequisites, against a progress set read the way
// the rules layer reads it. The walk has no step right here, so every click
// walks the whole walkthrough.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/hints/hint_search.h"
#include "game/shared/profile/profile_record.h"

namespace {

using platform::Value;

constexpr int kModules = 40;
constexpr int kEvents = 300;

std::string EventName(int i) { return fmt::format("get_e{:03}", i); }
std::string RoomName(int i) { return fmt::format("rm_r{:02}", i % kModules); }

Value RecordOf(int i) {
  Value r = {{"type", "get"}, {"room", RoomName(i)}, {"get_obj", fmt::format("spr_o{}", i)}};
  switch (i % 4) {
    case 1:
      r["zz"] = fmt::format("zz_r{:02}_z{}", i % kModules, i % 3);
      r["zz_gate"] = fmt::format("gzz_r{:02}_z{}", i % kModules, i % 3);
      break;
    case 2:
      r["zz"] = fmt::format("ho_r{:02}", i % kModules);
      break;
    case 3:
      r["room"] = "int_deploy_inv";
      r["zz"] = fmt::format("deploy_inv_ip{}", i % 7);
      break;
    default:
      break;
  }
  return r;
}

struct Walkthrough {
  game::ChapterDescription game;
  game::HintSearch::Records records;
  game::ProgressSet progress;

  Walkthrough() {
    for (int i = 0; i < kEvents; ++i) {
      const std::string event = EventName(i);
      game.progress_names.push_back(event);
      std::vector<std::string> parents = {""};
      if (i >= 3) parents = {EventName(i - 1), EventName(i - 2), EventName(i - 3)};
      game.progress_names_room.push_back({event, RoomName(i), parents});
      records[event] = RecordOf(i);
      // The first half is done.
      progress.events[event].done = i < kEvents / 2 ? 1 : 0;
    }
  }
  bool IsDone(const std::string& event) const {
    const auto it = progress.events.find(event);
    return it != progress.events.end() && it->second.done == 1;
  }
};

void BM_HintSearch(benchmark::State& state) {
  const Walkthrough walk;
  // A room with no step of its own; a zone of another room open.
  const game::HintScene at{"rm_elsewhere", std::string("zz_r05_z1"), ""};
  const game::HintSearch::IsDone is_done = [&walk](const std::string& e) {
    return walk.IsDone(e);
  };
  for (auto _ : state) {
    auto found = game::HintSearch::Find(walk.game, walk.records, is_done, at);
    benchmark::DoNotOptimize(found);
  }
  state.counters["events"] = kEvents;
  state.counters["modules"] = kModules;
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
