#pragma once
// The exits the player may take glow in a slow pulse instead of reacting to
// hover. Entering a room pulses its flagged exits; an event that opens an
// exit flags it and starts its pulse, and one that closes it fades it out.
#include <string>
#include <string_view>

#include "game/shared/hubs/port_types.h"

namespace game {

class World;

class ExitGlow {
 public:
  static constexpr std::string_view kGlowSuffix = "_focus";
  static constexpr double kFadeOutSeconds = 0.1;

  explicit ExitGlow(World& world) : world_(world) {}

  void Publish();

  // Null with no current progress set.
  GateGlowList* GetCurListGates();
  void GrmLightOn(const std::string& room);
  void GrmEventLightOn(const std::string& gate);
  void GrmEventLightOff(const std::string& gate);
  void DebugEndTimer();

  // The exit object of a glow object: its name without "_focus".
  static std::string ExitOf(const std::string& glow);

 private:
  void ClearHover(const std::string& object);
  // A fresh cycle of 1.8 d, d from 1.5 to 2.5 s.
  void StartPulse(const std::string& glow);

  World& world_;
};

}  // namespace game
