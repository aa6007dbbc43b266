#pragma once
// The expedition's cards as the catalogue's chapters give them: each
// chapter's rooms in its order, numbered on from the chapter before's, and
// the won game with the collectibles a chapter's row leaves unfound.
#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/menu/whole_game_record.h"
#include "support/chapter/catalogue_chapters.h"

namespace testing_support {

// The rooms of the chapter's cards, in their order: those it lists, else
// every room of its table.
inline std::vector<std::string> ExpeditionRoomsOf(const game::ChapterSpec& spec) {
  if (spec.expedition_rooms) return *spec.expedition_rooms;
  std::vector<std::string> out;
  for (const game::SceneModuleRow& row : spec.scenes)
    if (row.kind == game::SceneKind::Room) out.push_back(game::SceneModuleName(row));
  return out;
}

// The number of the chapter's first card in its story, from 1.
inline int FirstCardOf(const game::ChapterSpec& spec,
                       const ChapterTables& story = WholeGameChapters()) {
  int card = 1;
  for (const game::ChapterSpec* before : story) {
    if (before == &spec) break;
    card += static_cast<int>(ExpeditionRoomsOf(*before).size());
  }
  return card;
}

// The number of the room's card; 0 when the chapter has no card of it.
inline int CardOf(const game::ChapterSpec& spec, const std::string& room) {
  const std::vector<std::string> rooms = ExpeditionRoomsOf(spec);
  const auto at = std::find(rooms.begin(), rooms.end(), room);
  return at == rooms.end() ? 0 : FirstCardOf(spec) + static_cast<int>(at - rooms.begin());
}

inline int ExpeditionCardCount(const ChapterTables& story = WholeGameChapters()) {
  int cards = 0;
  for (const game::ChapterSpec* spec : story)
    cards += static_cast<int>(ExpeditionRoomsOf(*spec).size());
  return cards;
}

// The story (the game by default) won but for `unfound`, which no run
// picked up.
inline game::ProfileRecord WholeGameWonBut(const std::vector<std::string>& unfound,
                                           const ChapterTables& story = WholeGameChapters()) {
  game::ProfileRecord record = WholeGameWon(story);
  for (auto& [type, set] : record.progress)
    for (const std::string& event : unfound) set.events.erase(event);
  platform::Value& pieces = *record.collectibles2;
  for (const std::string& event : unfound) pieces.erase(event);
  pieces["count"] = static_cast<int>(pieces.size()) - 1;
  platform::Value& items = (*record.collect)["objects_name"];
  platform::Value kept = platform::Value::array();
  for (const platform::Value& item : items) {
    const std::string event = kItemPrefix + item.get<std::string>();
    if (std::find(unfound.begin(), unfound.end(), event) == unfound.end()) kept.push_back(item);
  }
  items = kept;
  return record;
}

}  // namespace testing_support
