#pragma once
// Saved games for window tests: a player whose chapter has every
// walkthrough row before one event done, standing in a room, started by the
// developer start as a returning player.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/developer_start.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "platform/platform.h"
#include "platform/start_trigger.h"
#include "support/platform/saved_profiles.h"

namespace testing_support {

// The progress set the catalogue keeps the chapter in ("std" when unknown).
inline std::string ChapterProgressType(const std::string& chapter) {
  const auto catalogue = game::DefaultChapterCatalogue();
  const game::ChapterEntry* entry = catalogue ? catalogue->Find(chapter) : nullptr;
  return entry && !entry->progress_type.empty() ? entry->progress_type : std::string("std");
}

// The walkthrough is read from `assets`: the game's own unless a story on
// its own assets is played.
inline game::ProfileRecord ChapterRecordBefore(
    const std::string& chapter, const std::string& event, const std::string& room,
    const std::filesystem::path& assets = HOG_SOURCE_ASSETS) {
  game::ProfileRecord record;
  record.currentprogress = ChapterProgressType(chapter);
  game::ProgressSet& set = record.progress[record.currentprogress];
  set.common.gamestart = true;
  set.common.chapter = chapter;
  set.common.currentroom = room;
  std::ifstream in(assets / "levels" / chapter / "walkthrough.json");
  const platform::Value table = platform::Value::parse(in, nullptr, false);
  if (!table.is_object() || !table.contains("rows") || !table["rows"].is_array()) return record;
  for (const platform::Value& row : table["rows"]) {
    if (!row.is_object() || !row.contains("event") || !row["event"].is_string()) continue;
    const std::string name = row["event"].get<std::string>();
    if (name == event) break;
    game::ProgressEntry& entry = set.events[name];
    entry.done = 1;
    entry.start = 1;
  }
  return record;
}

// The player with that record, consent given, launched and sent into the
// chapter; false when the start was refused.
inline bool StartSavedChapter(platform::Platform& p, const std::string& chapter,
                              const std::string& before, const std::string& room) {
  AddPlayerWithRecord(p.profiles(), ChapterRecordBefore(chapter, before, room, p.AssetsRoot()));
  p.bridge().Call("setConsent", platform::Value{{"value", 1}});
  p.Launch(game::paths::kCommon);
  const auto start = platform::StartTrigger::Make(chapter);
  return start && game::RequestDeveloperStart(p, std::string(game::paths::kCommon), *start);
}

}  // namespace testing_support
