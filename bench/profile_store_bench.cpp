#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/profile_store.h"

namespace {
namespace fs = std::filesystem;

// A late-game record: four progress sets of 300 events each, some scenes
// with their finds.
platform::Value RealisticRecord() {
  platform::Value record = {
      {"project", {{"name", "hog"}, {"version", "1.0.0"}}},
      {"gamemode", 1},
      {"currentprogress", "std"},
      {"task_current", "none"},
      {"inventory_autohide", false},
  };
  for (const char* type : {"std", "ext", "scr", "exp"}) {
    platform::Value set = {{"common",
                            {{"gamestart", true},
                             {"gamewin", false},
                             {"chapter", "level1"},
                             {"currentroom", "rm_abandonedhall"},
                             {"hinttimer", 0.25}}}};
    for (int i = 0; i < 300; ++i) {
      platform::Value entry = {{"done", 1}, {"start", 0}};
      if (i % 20 == 0) {
        entry["found"] = platform::Value::array();
        for (int f = 0; f < 12; ++f) entry["found"].push_back(fmt::format("ho_item_{}", f));
        entry["time_passing"] = 73.5;
        entry["hint_clk"] = true;
      }
      set[fmt::format("ev_{}_{}", type, i)] = std::move(entry);
    }
    record["progress"][type] = std::move(set);
  }
  return record;
}

// The save at every room change.
void BM_SaveAllRealisticRecord(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / fmt::format("hog_profile_store_bench_{}", ::getpid());
  fs::remove_all(folder);
  {
    platform::Log log;
    platform::ProfileStore store(log, folder);
    store.Add("Anna");
    store.SetCurrent("Anna");
    store.Record() = RealisticRecord();
    for (auto _ : state) {
      if (!store.SaveAll()) state.SkipWithError("SaveAll failed");
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}
BENCHMARK(BM_SaveAllRealisticRecord)->Unit(benchmark::kMillisecond);

}  // namespace
