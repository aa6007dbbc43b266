#pragma once
// The chapter description `game`, built by each chapter's Start: the modules
// it loads and its walkthrough. The menu builds none.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

// One walkthrough row: the event, the place it happens in (a room, or a
// composite item "inv_ip..."), and its prerequisite events; {""} means none.
struct ProgressRow {
  std::string event;
  std::string place;
  std::vector<std::string> prerequisites;
};

struct ChapterDescription {
  // Room, scene and mini-game modules, in load order.
  std::vector<std::string> room_names;
  // The walkthrough's event names, in order.
  std::vector<std::string> progress_names;
  std::vector<ProgressRow> progress_names_room;
  // Per module, filled at load; absent for a chapter that keeps none.
  std::optional<std::map<std::string, platform::Value, std::less<>>> relations;
};

}  // namespace game
