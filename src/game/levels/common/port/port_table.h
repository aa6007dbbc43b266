#pragma once
// The phone layer's table `port`, built afresh each time the rules layer is
// loaded: it claims its scene objects from the common scene data, sets its
// lists and flags to their first values and publishes its operations on the
// hub `port` and, for the framework's calls by name, on `common_impl`.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/levels/common/port/exit_glow.h"
#include "game/levels/common/port/notch_fixes.h"
#include "game/levels/common/port/port_utilities.h"
#include "game/levels/common/port/tap_lockers.h"
#include "game/levels/common/port/tap_popups.h"
#include "game/levels/common/port/video_resize.h"
#include "game/levels/common/port/zoom_scale.h"
#include "game/shared/game_module.h"

namespace game {

class World;

class PortTable {
 public:
  // Attached to the level's root; only the blocker and the popup timer are used here.
  static constexpr std::array<std::string_view, 5> kClaimed = {
      TapLockers::kBlocker, "tmr_port_tap_down", "tmr_common_forbidscale", "tmr_common_logevent",
      TapPopups::kTimer};

  explicit PortTable(World& world);

  void Build();
  void DefineOperations(const GameModule::OperationDefiner& define);

 private:
  void ClaimObjects();
  void ResetData();
  void DefineTouchOperations(const GameModule::OperationDefiner& define);
  void DefineGlowOperations(const GameModule::OperationDefiner& define);

  World& world_;
  TapLockers tap_lockers_;
  PortUtilities utilities_;
  TapPopups tap_popups_;
  VideoResize video_resize_;
  ExitGlow exit_glow_;
  NotchFixes notch_fixes_;
  ZoomScale zoom_scale_;
};

}  // namespace game
