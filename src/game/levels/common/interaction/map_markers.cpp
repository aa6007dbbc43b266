/*
 * Works out which rooms have an open task or a missing puzzle piece, and passes marker, visit and
 * lock calls on to the map's look. Hub entries and named operations lead to Forward, which looks
 * the module up on every call, so no pointer to it is kept. MapSetTask counts the progress rows
 * per place and reports through the hub entries that PublishHub filled.
 */
#include "game/levels/common/interaction/map_markers.h"

#include <map>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void MapMarkers::Publish(const GameModule::OperationDefiner& define) {
  PublishHub();
  define("MapSetTask", [this](const Value&) { MapSetTask(); });
  for (const char* op : {"ActiveTaskRoom", "ActiveCollectRoom", "VisitMapRoom", "SetMapRoomVisited",
                         "LockMapRoom", "UpdateMapTime", "UpdateMapBack"}) {
    // Captured by value below, since the handler runs long after this loop variable is gone.
    const std::string name = op;
    define(name, [this, name](const Value& args) { Forward(name, args); });
  }
}

void MapMarkers::PublishHub() {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.MapSetTask = [this] { MapSetTask(); };
  hub.ActiveTaskRoom = [this](const std::string& room, bool on) {
    Forward("ActiveTaskRoom", Value::array({room, on}));
  };
  hub.ActiveCollectRoom = [this](const std::string& room, bool on) {
    Forward("ActiveCollectRoom", Value::array({room, on}));
  };
  hub.VisitMapRoom = [this](const std::string& room) {
    Forward("VisitMapRoom", Value::array({room}));
  };
  hub.SetMapRoomVisited = [this](const std::string& room) {
    Forward("SetMapRoomVisited", Value::array({room}));
  };
  hub.LockMapRoom = [this](const std::string& room, bool on) {
    Forward("LockMapRoom", Value::array({room, on}));
  };
  hub.UpdateMapTime = [this](const Value& part) { Forward("UpdateMapTime", Value::array({part})); };
  hub.UpdateMapBack = [this](const Value& v) { Forward("UpdateMapBack", Value::array({v})); };
}

void MapMarkers::Forward(const std::string& op, const Value& args) {
  const GameModule* look = world_.Find(kMapLook);
  if (look) look->CallOperation(op, args);
}

bool MapMarkers::TasksCounted() const { return ModeAllows(world_.record(), ModeHelp::map_tasks); }

// Every entry counts as an event here, so "" (which has no entry) is never done.
bool MapMarkers::AllDone(const std::vector<std::string>& events) const {
  CommonImpl& rules = world_.hubs().common_impl;
  for (const std::string& event : events)
    if (!rules.IsEventDone(event)) return false;
  return true;
}

void MapMarkers::MapSetTask() {
  std::map<std::string, int, std::less<>> tasks;
  std::map<std::string, int, std::less<>> pieces;
  CommonImpl& rules = world_.hubs().common_impl;
  const bool counted = TasksCounted();
  for (const ProgressRow& row : world_.game().progress_names_room) {
    if (row.event.find(kPiecePrefix) != std::string::npos) {
      // Indexing creates the place with 0, so a room whose pieces are all found is still reported,
      // with its marker off.
      int& missing = pieces[row.place];
      if (!rules.IsEventDone(row.event)) ++missing;
    }
    // Rows without a hint record or without prerequisites are not tasks and add no entry for their
    // place.
    if (!rules.HasHintRecord(row.event) || row.prerequisites.empty()) continue;
    int& open = tasks[row.place];
    // A room with one finished row and one unfinished row whose prerequisites are done ends at 1
    // and is lit. When the mode does not count tasks the entry stays 0, which switches the marker
    // off instead of leaving it as it was.
    if (counted && !rules.IsEventDone(row.event) && AllDone(row.prerequisites)) ++open;
  }
  CommonImplInteraction& hub = world_.hubs().common_impl;
  for (const auto& [place, count] : tasks)
    if (!place.empty()) hub.ActiveTaskRoom(GetObjectName(place).value_or(place), count > 0);
  for (const auto& [place, count] : pieces)
    hub.ActiveCollectRoom(GetObjectName(place).value_or(place), count > 0);
}

}  // namespace game
