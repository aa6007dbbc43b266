#pragma once
// The hint search: which step of the walkthrough the hint button shows.
// Nothing is cached between clicks; every call walks the whole walkthrough.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/shared/chapter_description.h"
#include "platform/value.h"

namespace game {

// What is on screen when the search runs.
struct HintScene {
  std::string room;                 // the room, scene or mini-game on screen
  std::optional<std::string> zone;  // the top zoom zone
  std::string window;               // the open composite-item window, or ""
};

class HintSearch {
 public:
  using IsDone = std::function<bool(const std::string& event)>;
  using Records = std::map<std::string, platform::Value, std::less<>>;

  // 0 right here, 1 in the open zone, 2 in the open composite window, 3 in a
  // closed zone of this room, 4 reached from this room, 5 elsewhere.
  static int ClassOf(const platform::Value& record, const HintScene& at);
  // The earliest candidate of the lowest class, or none.
  static std::optional<std::string> Find(const ChapterDescription& game, const Records& records,
                                         const IsDone& is_done, const HintScene& at);
  // A row's prerequisites: none when the list is empty or begins with "";
  // a later "" is never done.
  static bool PrerequisitesMet(const ProgressRow& row, const IsDone& is_done);
};

}  // namespace game
