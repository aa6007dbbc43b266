#pragma once
// The main HUD widgets stepping aside for full-screen moments (a character
// dialogue, the credits) and coming back.
#include <array>
#include <string_view>

namespace game {

class World;

class InterfaceVisibility {
 public:
  // In this order; a widget takes part only while its module is loaded.
  static constexpr std::array<std::string_view, 6> kWidgets = {
      "int_inventory",    "int_button_hint",  "int_button_map",
      "int_button_menu",  "int_button_guide", "int_button_task"};
  static constexpr double kFadeSeconds = 0.3;

  explicit InterfaceVisibility(World& world) : world_(world) {}

  // Hiding takes input away and fades each widget out while it stays
  // visible; showing gives input back at full alpha at once.
  void InterfaceSetVisible(bool visible);

 private:
  World& world_;
};

}  // namespace game
