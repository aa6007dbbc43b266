#pragma once
// The profile a whole game leaves: every row of the four chapters'
// walkthrough files done, the story and the bonus chapter won, their
// announcements made, and every puzzle piece and collectible item the rows
// pick up written as the pickups write them. Read from the files, so the
// rows' order does not matter.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/shared/profile/profile_record.h"
#include "support/menu/chapters_menu_setup.h"

namespace testing_support {

inline ChapterTables WholeGameChapters() {
  return {&game::level1::Level1Spec(), &game::level2::Level2Spec(), &game::level3::Level3Spec(),
          &game::levelext::LevelextSpec()};
}

// The events of a chapter's walkthrough file, in its rows' order.
inline std::vector<std::string> WalkthroughEvents(const std::string& chapter) {
  std::ifstream file(std::string(HOG_SOURCE_ASSETS) + "/levels/" + chapter + "/walkthrough.json");
  const nlohmann::json rows = nlohmann::json::parse(file, nullptr, false);
  std::vector<std::string> events;
  if (!rows.is_object() || !rows.contains("rows") || !rows["rows"].is_array()) return events;
  for (const nlohmann::json& row : rows["rows"])
    if (row.is_object() && row.contains("event") && row["event"].is_string())
      events.push_back(row["event"].get<std::string>());
  return events;
}

constexpr const char* kPiecePrefix = "get_collect2_obj_";
constexpr const char* kItemPrefix = "get_collect_item_";

inline game::ProfileRecord WholeGameWon() {
  game::ProfileRecord record;
  record.currentprogress = "ext";
  record.bonusunlock = true;
  record.secretunlock = true;
  platform::Value pieces = platform::Value::object();
  platform::Value items = platform::Value::array();
  struct Run {
    const char* type;
    std::vector<const char*> chapters;
    const char* last_room;
  };
  const Run runs[] = {{"std", {"level1", "level2", "level3"}, "rm_skysquare"},
                      {"ext", {"levelext"}, "rm_brokenastralsquare"}};
  for (const Run& run : runs) {
    game::ProgressSet& set = record.progress[run.type];
    set.common.chapter = run.chapters.back();
    set.common.currentroom = run.last_room;
    set.common.gamewin = true;
    set.common.gamestart = false;
    for (const char* chapter : run.chapters)
      for (const std::string& event : WalkthroughEvents(chapter)) {
        set.events[event].done = 1;
        set.events[event].start = 1;
        if (event.starts_with(kPiecePrefix)) pieces[event]["done"] = true;
        if (event.starts_with(kItemPrefix))
          items.push_back(event.substr(std::string(kItemPrefix).size()));
      }
  }
  pieces["count"] = static_cast<int>(pieces.size());
  record.collectibles2 = pieces;
  record.collect = platform::Value{{"objects_name", items}};
  return record;
}

}  // namespace testing_support
