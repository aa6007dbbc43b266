#pragma once
// Handlers of gate objects ("g" + target kind + "_" ... + "_" + target's
// name), drop tests for inventory items and the wrong-use reaction.
#include <optional>
#include <string>

#include "game/shared/hubs/apply_options.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;
class Requirements;

class Gates {
 public:
  static constexpr std::string_view kCasket = "mg_casket";

  Gates(World& world, Neighbours& neighbours, Requirements& requirements)
      : world_(world), neighbours_(neighbours), requirements_(requirements) {}

  // Ends a replay, leaves the casket, or goes to the gate's target (a zoom
  // zone opens with the options, null for the defaults).
  void Gate_MDown(const std::string& gate, const platform::Value& options);
  void Gate_MEnter(const std::string& gate, std::optional<int> cursor);
  void Gate_MLeave(const std::string& gate, std::optional<int> cursor);

  bool ApplyCheck(const std::string& obj, const std::string& zone, const ApplyOptions& options);
  bool ObjIntersectCheck(const std::string& obj, const std::string& target);
  void UseItemWrong(const std::string& item);

 private:
  bool EndReplay();
  std::optional<int> DefaultRoomCursor(const std::string& gate);
  void FadeHighlight(const std::string& gate, bool in);

  World& world_;
  Neighbours& neighbours_;
  Requirements& requirements_;
};

}  // namespace game::toolkit
