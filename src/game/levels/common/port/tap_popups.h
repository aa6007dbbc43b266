#pragma once
// On a touch screen a tap stands in for hover: inventory items run their
// hover and then their click on a tap, and the popup a tap shows leaves
// after 2 s by the one timer "tmr_port_show_popup". A room or zone change
// hides it at once; the timer runs on and hides whatever shows at its end.
#include <string>
#include <string_view>

namespace game {

class World;

class TapPopups {
 public:
  static constexpr std::string_view kTimer = "tmr_port_show_popup";
  static constexpr double kShowSeconds = 2.0;

  explicit TapPopups(World& world) : world_(world) {}

  void Publish();

  // Rewires every child of the hub.
  void InventoryPopupInit(const std::string& hub);
  // Rewires one object; one without a hover handler is left as it is.
  void InventoryPopupItem(const std::string& name);
  void ShowPopUp();
  void ShowPopUpHO(const std::string& text_id);

 private:
  // (object, whether one without a hover handler is rewired too)
  void Rewire(const std::string& name, bool without_hover);

  World& world_;
};

}  // namespace game
