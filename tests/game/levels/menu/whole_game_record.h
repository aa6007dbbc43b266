#pragma once
// The profile a whole game leaves: every row of the walkthrough files of the
// catalogue's chapters done, each run (the story, the bonus chapter) won in
// the last room of its last chapter, their announcements made, and every
// puzzle piece and collectible item the rows pick up written as the pickups
// write them. Read from the files, so the rows' order does not matter.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shared/profile/profile_record.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/menu/chapters_menu_setup.h"

namespace testing_support {

inline ChapterTables WholeGameChapters() { return ChaptersInPlayOrder(); }

// The rows of a chapter's walkthrough file in `assets`, in their order.
inline nlohmann::json WalkthroughRowsIn(const std::filesystem::path& assets,
                                        const std::string& chapter) {
  std::ifstream file(assets / "levels" / chapter / "walkthrough.json");
  const nlohmann::json rows = nlohmann::json::parse(file, nullptr, false);
  if (!rows.is_object() || !rows.contains("rows") || !rows["rows"].is_array())
    return nlohmann::json::array();
  return rows["rows"];
}

inline nlohmann::json WalkthroughRowsOf(const std::string& chapter) {
  return WalkthroughRowsIn(HOG_SOURCE_ASSETS, chapter);
}

// A test chapter's walkthrough file is in its own assets.
inline nlohmann::json WalkthroughRowsOf(const game::ChapterSpec& spec) {
  const CatalogueChapter* test = TestChapterOf(spec);
  return WalkthroughRowsIn(test ? test->own_assets : HOG_SOURCE_ASSETS, spec.name);
}

// The events of a chapter's walkthrough file, in its rows' order.
inline std::vector<std::string> EventsOfRows(const nlohmann::json& rows) {
  std::vector<std::string> events;
  for (const nlohmann::json& row : rows)
    if (row.is_object() && row.contains("event") && row["event"].is_string())
      events.push_back(row["event"].get<std::string>());
  return events;
}

inline std::vector<std::string> WalkthroughEvents(const std::string& chapter) {
  return EventsOfRows(WalkthroughRowsOf(chapter));
}

inline std::vector<std::string> WalkthroughEvents(const game::ChapterSpec& spec) {
  return EventsOfRows(WalkthroughRowsOf(spec));
}

// Where a chapter ends: the place of its last row.
inline std::string LastPlaceOfRows(const nlohmann::json& rows) {
  if (rows.empty() || !rows.back().is_object() || !rows.back().contains("place") ||
      !rows.back()["place"].is_string())
    return "";
  return rows.back()["place"].get<std::string>();
}

inline std::string LastRoomOf(const std::string& chapter) {
  return LastPlaceOfRows(WalkthroughRowsOf(chapter));
}

inline std::string LastRoomOf(const game::ChapterSpec& spec) {
  return LastPlaceOfRows(WalkthroughRowsOf(spec));
}

constexpr const char* kPiecePrefix = "get_collect2_obj_";
constexpr const char* kItemPrefix = "get_collect_item_";

// The story's chapters (the game's by default) all won.
inline game::ProfileRecord WholeGameWon(const ChapterTables& story = WholeGameChapters()) {
  game::ProfileRecord record;
  record.bonusunlock = true;
  record.secretunlock = true;
  platform::Value pieces = platform::Value::object();
  platform::Value items = platform::Value::array();
  // The runs in the order of play: the chapters of one progress type each.
  std::vector<std::pair<std::string, ChapterTables>> runs;
  for (const game::ChapterSpec* chapter : story) {
    if (runs.empty() || runs.back().first != chapter->progress_type)
      runs.push_back({chapter->progress_type, {}});
    runs.back().second.push_back(chapter);
  }
  for (const auto& [type, chapters] : runs) {
    game::ProgressSet& set = record.progress[type];
    set.common.chapter = chapters.back()->name;
    set.common.currentroom = LastRoomOf(*chapters.back());
    set.common.gamewin = true;
    set.common.gamestart = false;
    for (const game::ChapterSpec* chapter : chapters)
      for (const std::string& event : WalkthroughEvents(*chapter)) {
        set.events[event].done = 1;
        set.events[event].start = 1;
        if (event.starts_with(kPiecePrefix)) pieces[event]["done"] = true;
        if (event.starts_with(kItemPrefix))
          items.push_back(event.substr(std::string(kItemPrefix).size()));
      }
  }
  if (!runs.empty()) record.currentprogress = runs.back().first;
  pieces["count"] = static_cast<int>(pieces.size());
  record.collectibles2 = pieces;
  record.collect = platform::Value{{"objects_name", items}};
  return record;
}

}  // namespace testing_support
