#pragma once
// What every part of the scene runs reads: the room on screen, the entries
// of the current progress set, the chapter, and calls of named operations of
// other modules, skipped with a trace when they are not there.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/profile/profile_record.h"
#include "platform/value.h"

namespace platform {
class Platform;
}

namespace game {

class World;
struct Hubs;

class RunContext {
 public:
  explicit RunContext(World& world) : world_(world), calls_(world, "common_impl") {}

  World& world() const { return world_; }
  Hubs& hubs() const;
  platform::Platform& platform() const;
  NeighbourCalls& calls() { return calls_; }
  void Trace(const std::string& line) const;

  // The room, scene or mini-game on screen; "" when there is none.
  std::string RoomOnScreen() const;
  // The name after its kind prefix ("fakewall" for "zz_fakewall"); a name
  // without one stays as it is.
  static std::string WithoutPrefix(std::string_view name);
  // The named place, else the room on screen, without its prefix.
  std::string SceneOf(const std::optional<std::string>& name) const;

  // The current progress set; null while no progress type is current.
  ProgressSet* CurrentSet() const;
  bool InReplay() const;
  // The entry of `event` in the current set; null (with a trace naming `op`)
  // when it has none.
  ProgressEntry* Entry(std::string_view op, const std::string& event) const;
  ProgressEntry* WinEntry(std::string_view op, const std::string& scene) const {
    return Entry(op, "win_" + scene);
  }
  bool IsDone(const std::string& event) const;
  // `chapter` of the current set's common record ("level" when none).
  std::string Chapter() const;
  // The relations record of a module, or null.
  const platform::Value* Relations(const std::string& module) const;

  // Task ids compare as text: 3 and "3" are the same task.
  static std::string TaskText(const platform::Value& task);

 private:
  World& world_;
  NeighbourCalls calls_;
};

}  // namespace game
