/*
 * Fills a profile record with the starting values for achievements, puzzle pieces and
 * collectibles. The achievements are rebuilt at every call, while the other two are left as they
 * are when present.
 */
#include "game/levels/common/services_records.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace game {

using platform::Value;

void ServicesRecords::AchievementsInit(ProfileRecord& record, platform::Platform& platform) {
  Value achievements = Value::object();
  for (std::string_view name : kAchievements) achievements[std::string(name)] = {{"done", 0}};
  Value count = Value::object();
  for (const char* counter :
       {"get_collect", "get_collect2", "win_mg", "win_mg_one_min", "win_ho", "ho_3", "secret"})
    count[counter] = 0;
  for (const char* list : {"win_mg_names", "win_ho_names", "hard_mode", "secret_names"})
    count[list] = Value::array();
  // "count" and "found" share one object with the achievement names, so an achievement with either
  // name would be overwritten here.
  achievements["count"] = std::move(count);
  achievements["found"] = Value::array();
  record.achievements = std::move(achievements);
  if (!platform.scene().Exists(kAwardTimer))
    platform.timers().Create(kAwardTimer, platform::roots::kLevel);
}

void ServicesRecords::Collectibles2Init(ProfileRecord& record) {
  if (record.collectibles2) return;
  Value pieces = {{"count", 0}};
  // Keys run from get_collect2_obj_1 to get_collect2_obj_24, next to the "count" total.
  for (int n = 1; n <= kPuzzlePieces; ++n)
    pieces[fmt::format("get_collect2_obj_{}", n)] = {{"done", false}};
  record.collectibles2 = std::move(pieces);
}

void ServicesRecords::CollectInit(ProfileRecord& record) {
  if (record.collect) return;
  record.collect = Value{{"objects_name", Value::array()}};
}

}  // namespace game
