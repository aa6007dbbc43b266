#pragma once
// Gate hover: the cursor, the glow of the gate (its own alpha, or that of
// its "_focus" sprite when it is only an input area) and the popup text.
#include <optional>
#include <string>

#include "game/shared/game_module.h"
#include "game/shared/hubs/gate_hover_options.h"

namespace game {

class World;

class GateHover {
 public:
  // Seconds of a full fade of the glow.
  static constexpr double kFadeTime = 0.3;

  explicit GateHover(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  void GateMouseEnter(const std::string& gate, const GateHoverOptions& hover);
  void GateMouseLeave(const std::string& gate);

 private:
  std::string GlowOf(const std::string& gate) const;
  // Fades the glow to the target in the time the distance still to go takes.
  void FadeGlow(const std::string& gate, double to);
  void SetCursorNow(int id);

  World& world_;
};

}  // namespace game
