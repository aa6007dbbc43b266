#pragma once
// What the framework's room and zone switches ask of the rules layer
// (`common_impl` implements these beside its module). Each answers false
// when the rules layer has no such step, so the framework can trace it or
// do the step its own way.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/zone_open_options.h"

namespace game {

class RulesHooks {
 public:
  static constexpr std::string_view kCalls = "the rules layer's hooks";
  virtual ~RulesHooks() = default;
  // Runs before the room switch: (room, fade flag).
  virtual bool GotoRoomHook(const std::string& /*room*/, std::optional<bool> /*fade*/) {
    return false;
  }
  // Opens the zone the rules layer's way; false leaves the opening to the
  // framework.
  virtual bool GotoSubRoomHook(const std::string& /*zone*/, const ZoneOpenOptions& /*options*/) {
    return false;
  }
  // The touch adaptations of a room entered or a zone opened or closed.
  virtual bool GrmLightOn(const std::string& /*room*/) { return false; }
  virtual bool VideoResizeInRoom(const std::string& /*room*/) { return false; }
  // (1 on, 0 off; the room it applies to)
  virtual bool Scale(int /*enable*/, const std::optional<std::string>& /*room*/) { return false; }
  // Blocks taps for that many seconds.
  virtual bool TapDown(double /*seconds*/) { return false; }
};

}  // namespace game
