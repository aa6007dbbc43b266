#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

// A store of one profile whose record is the late-game one, saved once, in
// a folder that goes with the benchmark.
class SavedStore {
 public:
  SavedStore()
      : folder_(fs::temp_directory_path() /
                fmt::format("hog_profile_store_bench_{}", ::getpid())) {
    fs::remove_all(folder_);
    store_.emplace(log_, folder_);
    store_->Add("Anna");
    store_->SetCurrent("Anna");
    store_->Record() = RealisticRecord();
    saved_ = store_->SaveAll();
  }
  ~SavedStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  SavedStore(const SavedStore&) = delete;
  SavedStore& operator=(const SavedStore&) = delete;

  bool Saved() const { return saved_; }
  platform::ProfileStore& store() { return *store_; }

 private:
  fs::path folder_;
  platform::Log log_;
  std::optional<platform::ProfileStore> store_;
  bool saved_ = false;
};

// The save at a room change after a step of play: one event's state
// changed, so the record is written (temporary file, fsync, rename, folder
// fsync) and the previous copy kept.
void BM_SaveAllChangedRecord(benchmark::State& state) {
  SavedStore saved;
  if (!saved.Saved()) {
    state.SkipWithError("the first save failed");
    return;
  }
  platform::Value& hint = saved.store().Record()["progress"]["std"]["common"]["hinttimer"];
  std::int64_t step = 0;
  for (auto _ : state) {
    hint = static_cast<double>(++step);
    if (!saved.store().SaveAll()) state.SkipWithError("SaveAll failed");
  }
}
BENCHMARK(BM_SaveAllChangedRecord)->Name("profiles.SaveAll/changed")->Unit(benchmark::kMillisecond);

// The save at a room change when nothing changed since the last one: the
// record is written out and compared, and no file is touched.
void BM_SaveAllUnchangedRecord(benchmark::State& state) {
  SavedStore saved;
  if (!saved.Saved()) {
    state.SkipWithError("the first save failed");
    return;
  }
  for (auto _ : state) {
    if (!saved.store().SaveAll()) state.SkipWithError("SaveAll failed");
  }
}
BENCHMARK(BM_SaveAllUnchangedRecord)
    ->Name("profiles.SaveAll/unchanged")
    ->Unit(benchmark::kMillisecond);

}  // namespace
