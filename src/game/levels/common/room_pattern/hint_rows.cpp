// The hint records of handler rows, the zone's gate by the naming rule.
#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

namespace {

HintRecord RowHint(const std::string& type, const std::string& room, const std::string& zone) {
  HintRecord hint;
  hint.type = type;
  hint.room = room;
  if (!zone.empty()) {
    hint.zz = zone;
    hint.zz_gate = room_names::ZoneGate(room, zone);
  }
  return hint;
}

}  // namespace

HintRecord ClickHint(const std::string& room, const std::string& place, const std::string& zone) {
  HintRecord hint = RowHint("click", room, zone);
  hint.clk_place = place;
  return hint;
}

HintRecord WinHint(const std::string& room, const std::string& zone) {
  return RowHint("win", room, zone);
}

}  // namespace game
