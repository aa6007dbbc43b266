/*
 * Picks the walkthrough step to hint at by walking the rows in order and ranking each open step by
 * how near its record is to what is on screen. Steps that are done, still blocked by a
 * prerequisite or without an object record are passed over before ClassOf ranks them. The lowest
 * class wins, and the earlier row wins a tie.
 */
#include "game/levels/common/hints/hint_search.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/levels/common/hints/name_fragment.h"

namespace game {

namespace {

std::string_view TextOf(const platform::Value& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return {};
  return it->get_ref<const std::string&>();
}

}  // namespace

int HintSearch::ClassOf(const platform::Value& record, const HintScene& at) {
  const std::string_view room = TextOf(record, "room");
  const std::string_view zz = TextOf(record, "zz");
  // The order of the tests decides. A record of room "rm_a" with zone "zz_b" is class 1 while zz_b
  // is the top zone and 3 while it is not. A record of rm_a without a zone is class 0, but drops
  // to 4 while a zone is open.
  if (zz.empty() && !at.zone && at.room == room) return 0;
  if (HasFragment(zz, "zz") && at.zone && zz == *at.zone) return 1;
  if (HasFragment(zz, "inv") && zz == at.window) return 2;
  if (HasFragment(zz, "zz") && at.room == room) return 3;
  if (at.room == room || (!zz.empty() && at.room == zz)) return 4;
  return 5;
}

bool HintSearch::PrerequisitesMet(const ProgressRow& row, const IsDone& is_done) {
  const std::vector<std::string>& list = row.prerequisites;
  if (list.empty() || list.front().empty()) return true;
  for (const std::string& parent : list)
    if (parent.empty() || !is_done(parent)) return false;
  return true;
}

std::optional<std::string> HintSearch::Find(const ChapterDescription& game, const Records& records,
                                            const IsDone& is_done, const HintScene& at) {
  constexpr int kNone = 6;
  int best_class = kNone;
  const std::string* best = nullptr;
  // The two lists are read in parallel, so the shorter one sets the limit.
  const std::size_t rows = std::min(game.progress_names_room.size(), game.progress_names.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string& event = game.progress_names[i];
    if (is_done(event) || !PrerequisitesMet(game.progress_names_room[i], is_done)) continue;
    const auto record = records.find(event);
    if (record == records.end() || !record->second.is_object()) continue;
    const int cls = ClassOf(record->second, at);
    // Strictly less keeps the earlier of two equal steps; class 0 cannot be beaten, so the walk
    // may stop there.
    if (cls < best_class) {
      best_class = cls;
      best = &event;
      if (cls == 0) break;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

}  // namespace game
