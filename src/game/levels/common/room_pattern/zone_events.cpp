/*
 * Works out which events complete a zone: its own list if it has one, else the events of the
 * room's rows that name it.
 */
#include "game/levels/common/room_pattern/zone_events.h"

namespace game {

namespace {

template <typename Row>
void AddRows(const std::vector<Row>& rows, const std::string& zone,
             std::vector<std::string>& out) {
  for (const Row& row : rows)
    if (row.zone == zone && row.counts) out.push_back(row.event);
}

}  // namespace

// An override wins whole, so also is ignored beside it. Otherwise table order is kept and an event
// named twice stays twice.
std::vector<std::string> ZoneEvents(const RoomSpec& spec, const ZoneSpec& zone) {
  if (!zone.events.empty()) return zone.events;
  std::vector<std::string> out;
  AddRows(spec.gets, zone.zone, out);
  AddRows(spec.uses, zone.zone, out);
  AddRows(spec.clicks, zone.zone, out);
  AddRows(spec.ordered_clicks, zone.zone, out);
  out.insert(out.end(), zone.also.begin(), zone.also.end());
  return out;
}

}  // namespace game
