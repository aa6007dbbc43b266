#pragma once
// What the profile store left on disk, read back as a tester compares it:
// every file of the profiles folder byte for byte, and the story of the
// current profile's saved record. Also the records of players at points of
// the story, as play leaves them.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/shared/profile/profile_record.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/profile_store.h"
#include "platform/value.h"
#include "support/chapter/catalogue_chapters.h"

namespace testing_support {

// File name -> its bytes.
using SavedFiles = std::map<std::string, std::string>;

inline SavedFiles SavedProfileFiles(const std::filesystem::path& data_dir) {
  SavedFiles files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(data_dir / "profiles", ec))
    files[e.path().filename().string()] = platform::ReadFile(e.path()).value_or("<unreadable>");
  return files;
}

// Per progress set its chapter, room, start and win flags and done events;
// the set in play and the bonus flags. Timers and counters are left out.
inline std::string Story(const game::ProfileRecord& record) {
  std::string story =
      fmt::format("in play {}; bonus {}; secret {}\n", record.currentprogress,
                  record.bonusunlock.value_or(false), record.secretunlock.value_or(false));
  for (const auto& [type, set] : record.progress) {
    // An absent start flag is not a false one.
    const std::string start = set.common.gamestart ? fmt::format("{}", *set.common.gamestart) : "-";
    story += fmt::format("{}: {} {} start {} win {}; done", type, set.common.chapter,
                         set.common.currentroom.value_or("-"), start, set.common.gamewin);
    for (const auto& [event, entry] : set.events)
      if (entry.done == 1) story += " " + event;
    story += "\n";
  }
  return story;
}

// The current profile's record as saved; none without one.
inline std::optional<game::ProfileRecord> SavedCurrentRecord(
    const std::filesystem::path& data_dir) {
  platform::Log log;
  platform::ProfileStore store(log, data_dir / "profiles");
  if (!store.LoadCurrent()) return std::nullopt;
  return game::ProfileRecordFromValue(store.Record(), log);
}

// The events of a chapter's walkthrough file on the game's assets, in its
// rows' order; none without the file.
inline std::vector<std::string> WalkthroughEventsOf(const std::string& chapter) {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "levels" / chapter /
                   "walkthrough.json");
  const platform::Value table = platform::Value::parse(in, nullptr, false);
  std::vector<std::string> events;
  if (!table.is_object() || !table.contains("rows") || !table["rows"].is_array()) return events;
  for (const platform::Value& row : table["rows"])
    if (row.is_object() && row.contains("event") && row["event"].is_string())
      events.push_back(row["event"].get<std::string>());
  return events;
}

// Marks done the rows of a chapter's walkthrough file, all of them or those
// before `until`; returns whether `until` (when given) was found.
inline bool MarkRowsDone(game::ProgressSet& set, const std::string& chapter,
                         const std::string& until = {}) {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "levels" / chapter /
                   "walkthrough.json");
  const platform::Value table = platform::Value::parse(in, nullptr, false);
  if (!table.is_object() || !table.contains("rows") || !table["rows"].is_array()) return false;
  for (const platform::Value& row : table["rows"]) {
    if (!row.is_object() || !row.contains("event") || !row["event"].is_string()) continue;
    const std::string event = row["event"].get<std::string>();
    if (event == until) return true;
    game::ProgressEntry& entry = set.events[event];
    entry.done = 1;
    entry.start = 1;
  }
  return until.empty();
}

// A story record: the `finished` chapters' rows all done, `chapter`'s rows
// done before `until` (none when it is empty), the story at `room`.
struct StoryPoint {
  std::vector<std::string> finished;
  std::string chapter;
  std::string room;
  std::string until = {};
};

inline game::ProfileRecord StoryRecord(const StoryPoint& point) {
  game::ProfileRecord record;
  game::ProgressSet& set = record.progress["std"];
  set.common.gamestart = true;
  set.common.chapter = point.chapter;
  set.common.currentroom = point.room;
  for (const std::string& chapter : point.finished) MarkRowsDone(set, chapter);
  if (!point.until.empty()) MarkRowsDone(set, point.chapter, point.until);
  return record;
}

// The story a chapter of the tests' catalogue plays in, the first of that
// name; the game's own for any other.
inline std::shared_ptr<const game::ChapterCatalogue> StoryOfChapter(const std::string& chapter) {
  for (const CatalogueChapter& entry : CatalogueChapters())
    if (entry.Name() == chapter) return StoryOf(entry);
  return game::DefaultChapterCatalogue();
}

// Every story chapter before `chapter` in its story's order of play done,
// the story set at `chapter`'s start room, as the end of the one before
// writes it before it asks for `chapter`.
inline game::ProfileRecord StoryRecordAtStartOf(const std::string& chapter) {
  StoryPoint point{.finished = {}, .chapter = chapter, .room = {}};
  for (const game::ChapterSpec* spec : PlayOrderOf(*StoryOfChapter(chapter))) {
    if (spec->name == chapter) {
      point.room = spec->start_room;
      break;
    }
    if (spec->progress_type == "std") point.finished.push_back(spec->name);
  }
  return StoryRecord(point);
}

// Chapter 1's walkthrough done up to its first `rows` rows, the story set in
// chapter 1 at `room`, as a player in the middle of the chapter has it.
inline game::ProfileRecord MidChapter1Record(std::size_t rows, const std::string& room) {
  game::ProfileRecord record;
  game::ProgressSet& set = record.progress["std"];
  set.common.gamestart = true;
  set.common.chapter = "level1";
  set.common.currentroom = room;
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / "levels/level1/walkthrough.json");
  const platform::Value table = platform::Value::parse(in, nullptr, false);
  if (!table.is_object() || !table.contains("rows") || !table["rows"].is_array()) return record;
  for (const platform::Value& row : table["rows"]) {
    if (rows-- == 0) break;
    if (!row.is_object() || !row.contains("event") || !row["event"].is_string()) continue;
    game::ProgressEntry& entry = set.events[row["event"].get<std::string>()];
    entry.done = 1;
    entry.start = 1;
  }
  return record;
}

// The profile "player", current, saved with that record.
inline void AddPlayerWithRecord(platform::ProfileStore& store, const game::ProfileRecord& record) {
  store.Add("player");
  store.SetCurrent("player");
  store.Record() = game::ProfileRecordToValue(record);
  store.SaveAll();
}

}  // namespace testing_support
