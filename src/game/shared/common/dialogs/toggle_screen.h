#pragma once
// The screen-toggle notice "togglescreen": the platform refused (or forced)
// a screen mode. Its closing in the menu runs the pending sound-device check.
#include <map>
#include <string>
#include <string_view>

#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;
class LaunchChecks;

class ToggleScreenDialog {
 public:
  static constexpr std::string_view kName = "togglescreen";
  static constexpr double GRID_CORNER_W = 88, GRID_CORNER_H = 88;
  static constexpr double GRID_MID_W = 8, GRID_MID_H = 8;
  static constexpr double GRID_BORDER_H = 70;
  static constexpr double GRID_FIXED_W = 400;
  static constexpr double MIN_H = 150;
  static constexpr double MAX_H = 500;

  ToggleScreenDialog(World& world, LaunchChecks& checks) : world_(world), checks_(checks) {}

  DialogHandler Handler();
  void Open(const std::string& kind);
  void Close();

  // True only while the options dialog applies that check box's change.
  std::map<std::string, bool, std::less<>> is_changed;

 private:
  World& world_;
  LaunchChecks& checks_;
};

}  // namespace game
