// Deterministic pseudo-random and mutated files fed to the store loaders:
// they must never crash, and a good backup must never be lost.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/profile_store.h"
#include "platform/settings_store.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

constexpr int kRounds = 500;  // per target and kind (random bytes, mutated file)

// A seeded generator with one 64-bit number as its state. The same seed gives the same inputs in
// each run, so a failing round can be repeated.
class Bytes {
 public:
  explicit Bytes(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // Unsigned arithmetic wraps around on overflow, which the mixing relies on.
    std::uint64_t x = (state_ += 0x9e3779b97f4a7c15ull);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
  }
  // Gives 0 for an empty range instead of dividing by zero; otherwise the result is below n.
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
  // Mostly JSON punctuation and words, sometimes any byte.
  char Char() {
    static constexpr std::string_view kJsonish = "{}[]\":,.-+eE0123456789 \\ntrufalsenul";
    if (Below(4) == 0) return static_cast<char>(Next() & 0xff);
    return kJsonish[Below(kJsonish.size())];
  }
  std::string Random(std::size_t max_len) {
    // The length runs from 0 to max_len inclusive, so empty files are tried too.
    std::string s(Below(max_len + 1), '\0');
    for (char& c : s) c = Char();
    return s;
  }
  // Applies one to four small edits. The result may still be valid or even unchanged, so callers
  // have to check the text before they expect a failure.
  std::string Mutate(std::string s) {
    for (std::size_t ops = 1 + Below(4); ops > 0; --ops) {
      // The position may be one past the last character. Inserting, erasing and resizing allow
      // that; only overwriting needs the bounds check.
      const std::size_t at = Below(s.size() + 1);
      switch (Below(5)) {
        case 0:
          if (at < s.size()) s[at] = Char();
          break;
        case 1:
          s.insert(at, 1, Char());
          break;
        case 2:
          s.erase(at, Below(8));
          break;
        case 3:
          // Cuts the text off here, as an interrupted write would.
          s.resize(at);
          break;
        default:
          // substr makes a copy first, so inserting part of the string into itself is well
          // defined.
          s.insert(at, s.substr(Below(s.size() + 1), Below(16)));
          break;
      }
    }
    return s;
  }

 private:
  std::uint64_t state_;
};

class StoreFuzzTest : public ::testing::Test {
 protected:
  StoreFuzzTest() {
    static int n = 0;
    root_ = fs::temp_directory_path() / fmt::format("hog_store_fuzz_test_{}_{}", ::getpid(), n++);
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = root_ / "profiles";
  }
  ~StoreFuzzTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Get(const fs::path& file) { return ReadFile(file).value_or("<missing>"); }

  // Two profiles, "Anna" current, each file with a good backup.
  void MakeGoodFolder() {
    // The loop's order gives each file a different backup: adding Bob after the first save moves
    // the list with Anna alone to the backup, and the second save does the same to the record of
    // save 1.
    ProfileStore s(log_, folder_);
    ASSERT_EQ(s.Add("Anna"), 1);
    ASSERT_TRUE(s.SetCurrent("Anna"));
    for (int save = 1; save <= 2; ++save) {
      s.Record() = {
          {"save", save},
          {"gamemode", 1},
          {"progress", {{"std", {{"common", {{"hinttimer", 0.5}}}, {"ev", {{"done", 1}}}}}}}};
      ASSERT_TRUE(s.SaveAll());
      // The list's backup: Anna current; the list: Bob added.
      if (save == 1) {
        ASSERT_EQ(s.Add("Bob"), 2);
      }
    }
    for (const auto& e : fs::directory_iterator(folder_))
      good_[e.path().filename().string()] = Get(e.path());
    const Value index = *ParseStored(good_.at("profiles.json"));
    record_name_ = index["current"].get<std::string>() + ".json";
    // List, record and a backup of each. Bob was added but has no record file.
    ASSERT_EQ(good_.size(), 4u);
  }
  void RestoreGoodFolder() {
    // Removing the whole folder also clears whatever the previous round left, such as files set
    // aside, so that rounds do not affect each other.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& [name, text] : good_) Put(folder_ / name, text);
  }
  // Feeds each of 2 x kRounds texts (random, then mutations of base) to check.
  template <typename Check>
  void ForEachInput(std::uint64_t seed, const std::string& base, Check check) {
    Bytes bytes(seed);
    for (int round = 0; round < 2 * kRounds; ++round) {
      // Rounds 0 to 499 use random texts of up to 96 bytes, and rounds 500 to 999 use mutations of
      // base.
      const std::string input = round < kRounds ? bytes.Random(96) : bytes.Mutate(base);
      SCOPED_TRACE(fmt::format("round {}", round));
      check(input);
      // A failed ASSERT inside check leaves only the lambda, so the loop has to be stopped here.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  fs::path root_;
  fs::path folder_;
  Log log_;
  std::map<std::string, std::string> good_;
  std::string record_name_;
};

TEST_F(StoreFuzzTest, IndexLoading) {
  MakeGoodFolder();
  const fs::path index = folder_ / "profiles.json";
  const std::string good_backup = good_.at("profiles.json.bak");
  std::vector<std::string> backup_names;
  const Value backup_index = *ParseStored(good_backup);
  for (const Value& p : backup_index["profiles"]) backup_names.push_back(p["name"]);
  ForEachInput(1, good_.at("profiles.json"), [&](const std::string& input) {
    RestoreGoodFolder();
    Put(index, input);
    // A mutated list can still be good. What it then holds is not known in advance, so the exact
    // expectations apply only to bad input.
    const bool input_good = IsProfileIndexText(input);
    ProfileStore s(log_, folder_);
    if (!input_good) {
      ASSERT_EQ(s.Names(), backup_names);
      ASSERT_EQ(s.GetCurrent().name, "Anna");
      ASSERT_TRUE(s.LoadCurrent());
      ASSERT_EQ(s.Record()["save"], 2);
      // Loading from the backup must not change it; it is the last good copy at this point.
      ASSERT_EQ(Get(BackupPath(index)), good_backup);
    }
    const std::vector<std::string> names = s.Names();
    // The results of these calls are ignored, as they depend on what the input list holds. Only
    // the files they leave behind are judged.
    if (!names.empty()) s.SetCurrent(names.back());
    s.LoadCurrent();
    s.Add("Cid");
    s.SaveAll();
    // Later saves may replace the backup, but only by a good list.
    ASSERT_TRUE(IsProfileIndexText(Get(BackupPath(index))));
    ASSERT_TRUE(IsProfileIndexText(Get(index)));
  });
}

TEST_F(StoreFuzzTest, RecordLoading) {
  MakeGoodFolder();
  const fs::path record = folder_ / record_name_;
  const std::string good_backup = good_.at(record_name_ + ".bak");
  const Value backup_record = *ParseStored(good_backup);
  // A generator of its own for the backups, so that spoiling them does not shift the sequence of
  // main inputs.
  Bytes both(7);
  ForEachInput(2, good_.at(record_name_), [&](const std::string& input) {
    RestoreGoodFolder();
    Put(record, input);
    const bool input_good = IsProfileRecordText(input);
    ProfileStore s(log_, folder_);
    // A marker that no file contains: it shows whether a load replaced the record in memory.
    s.Record() = {{"in", "memory"}};
    ASSERT_TRUE(s.LoadCurrent());
    ASSERT_EQ(s.Record(), input_good ? *ParseStored(input) : backup_record);
    ASSERT_TRUE(s.SaveAll());
    ASSERT_TRUE(IsProfileRecordText(Get(BackupPath(record))));
    if (!input_good) {
      // Saving after a fallback must not push the damaged main file into the backup, which has to
      // keep its exact bytes.
      ASSERT_EQ(Get(BackupPath(record)), good_backup);
    }
    ASSERT_TRUE(s.LoadCurrent());

    // Both copies spoilt: the load fails cleanly and leaves memory alone.
    if (input.size() % 4 != 0) return;
    // Reached for inputs whose length is a multiple of 4. The choice depends on the input alone,
    // so it is the same in each run.
    RestoreGoodFolder();
    const std::string spoilt_backup = both.Mutate(good_backup);
    Put(record, input);
    Put(BackupPath(record), spoilt_backup);
    ProfileStore t(log_, folder_);
    t.Record() = {{"in", "memory"}};
    // The mutated backup may still be good, and then the load has to succeed even with a bad main
    // file.
    const bool any_good = input_good || IsProfileRecordText(spoilt_backup);
    ASSERT_EQ(t.LoadCurrent(), any_good);
    if (!any_good) {
      ASSERT_EQ(t.Record(), (Value{{"in", "memory"}}));
    }
  });
}

TEST_F(StoreFuzzTest, SettingsLoading) {
  const fs::path file = root_ / "settings.json";
  std::string base;
  {
    SettingsStore s(log_, file);
    s.SetConsent({{"ads", true}});
    ASSERT_TRUE(s.SetGamma(0.8));
    ASSERT_TRUE(s.Save());
    base = Get(file);
  }
  ForEachInput(3, base, [&](const std::string& input) {
    // The whole root is cleared so that no backup from an earlier round can stand in for a damaged
    // input.
    fs::remove_all(root_);
    fs::create_directories(root_);
    Put(file, input);
    SettingsStore s(log_, file);
    // Whatever the text was, the store must come up with usable values, either from the file or
    // from its defaults.
    ASSERT_GE(s.Gamma(), SettingsStore::kMinGamma);
    ASSERT_LE(s.Gamma(), SettingsStore::kMaxGamma);
    for (std::string_view c : SettingsStore::kChannels) {
      ASSERT_GE(s.Volume(c), 0.0);
      ASSERT_LE(s.Volume(c), 1.0);
    }
    ASSERT_TRUE(s.PerformanceMode() == 0 || s.PerformanceMode() == 1);
    ASSERT_TRUE(s.Device().is_object());
    ASSERT_TRUE(s.BridgeAnswers().is_object());
    // Saving and opening again must give equal values, including exactly the same gamma, so
    // writing the number as text may not round it.
    ASSERT_TRUE(s.Save());
    SettingsStore again(log_, file);
    ASSERT_EQ(again.Gamma(), s.Gamma());
    ASSERT_EQ(again.Fullscreen(), s.Fullscreen());
    ASSERT_EQ(again.Consent(), s.Consent());
    ASSERT_EQ(again.Device(), s.Device());
  });
}

}  // namespace
}  // namespace platform
