#pragma once
// A chapter's hint records against its walkthrough, in the live chapter:
// every row has its record unless the chapter's facts say its step has none,
// and what a record marks lies where the record leads the player (its zone,
// or the room view), so the hint points at a place the player can click.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/common_impl_hints.h"

namespace testing_support {

struct HintRecordWorld {
  // The walkthrough's events, in row order.
  std::vector<std::string> rows;
  // The facts' rows without a record.
  std::vector<std::string> unhinted;
  std::function<std::optional<game::HintRecord>(const std::string& event)> record;
  // Whether the object lies in the subtree of `place`.
  std::function<bool(const std::string& object, const std::string& place)> lies_in;
};

inline bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A row with no record that the facts do not name, a named row with a
// record, and a name that is no row.
inline std::vector<std::string> MissingHintFaults(const HintRecordWorld& world) {
  std::vector<std::string> faults;
  for (const std::string& event : world.rows) {
    const bool has = world.record(event).has_value();
    const bool listed = Listed(world.unhinted, event);
    if (!has && !listed) faults.push_back(event + ": no hint record, and none is said to lack one");
    if (has && listed) faults.push_back(event + ": has a hint record, though said to have none");
  }
  for (const std::string& event : world.unhinted)
    if (!Listed(world.rows, event)) faults.push_back(event + ": said to have no record, no row");
  return faults;
}

namespace hint_faults_detail {

inline std::string Bare(const std::string& name) {
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// The room an exit grm_{from}_{to} into `room` stands in; empty for another object.
inline std::string ExitRoomInto(const std::string& object, const std::string& room) {
  const std::string suffix = "_" + Bare(room);
  if (!object.starts_with("grm_") || !object.ends_with(suffix)) return {};
  const std::string from = object.substr(4, object.size() - 4 - suffix.size());
  return from.empty() ? std::string() : "rm_" + from;
}

}  // namespace hint_faults_detail

// What a record marks lies in its zone, or with no zone in its room; a zone's
// gate lies in the room. A first visit's record may instead send the player
// into its room by the hint's travel, naming the exit into it in the room
// before. The start room's opening names no room, and a composite item's
// window holds what it marks.
inline std::vector<std::string> HintPlaceFaults(const HintRecordWorld& world) {
  using game::HintRecord;
  using Field = std::optional<std::string> HintRecord::*;
  const std::pair<const char*, Field> marked[] = {{"get_obj", &HintRecord::get_obj},
                                                  {"use_place", &HintRecord::use_place},
                                                  {"clk_place", &HintRecord::clk_place},
                                                  {"clk_obj", &HintRecord::clk_obj}};
  std::vector<std::string> faults;
  for (const std::string& event : world.rows) {
    const std::optional<HintRecord> r = world.record(event);
    if (!r || r->room == "rm_" || r->room == "int_deploy_inv") continue;
    const std::string where = r->zz ? *r->zz : r->room;
    if (r->zz_gate && !world.lies_in(*r->zz_gate, r->room))
      faults.push_back(event + ": zz_gate '" + *r->zz_gate + "' is not in " + r->room);
    for (const auto& [field, member] : marked) {
      const std::optional<std::string>& target = (*r).*member;
      if (!target || world.lies_in(*target, where)) continue;
      const std::string before = hint_faults_detail::ExitRoomInto(*target, r->room);
      if (!r->zz && !before.empty() && world.lies_in(*target, before)) continue;
      faults.push_back(event + ": " + field + " '" + *target + "' is not in " + where);
    }
  }
  return faults;
}

}  // namespace testing_support
