#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"

namespace game {

// The application size in landscape order: `w` is the larger side.
struct AppSize {
  double w = 0.0;
  double h = 0.0;
};

// Fits the 1024 x 768 design into the application; set as an object's scale.
struct RescaleParam {
  double scale_x = 1.0;
  double scale_y = 1.0;
};

// The grid images of the port buttons' four styles.
struct PortButtonColors {
  std::string RED = "assets/levels/common/port/common/grd_button_red";
  std::string GREEN = "assets/levels/common/port/common/grd_button_green";
  std::string GRAY = "assets/levels/common/port/common/grd_button_gray";
  std::string BLUE = "assets/levels/common/port/common/grd_button_blue";
};

// `port_common`: the port layer's root, start-up handshake and layout
// helpers, published when the module loads into a world.
struct PortCommonHub {
  using AfterFn = std::function<void()>;

  HubFn<bool()> IsGameStarted{"port_common.IsGameStarted"};
  // Tells the native side that the menu has loaded; runs the function at its
  // loading-complete notice.
  HubFn<void(AfterFn)> CheckConnections{"port_common.CheckConnections"};

  // Switches of the whole port layer.
  HubFn<bool()> GetInput{"port_common.GetInput"};
  HubFn<bool()> GetVisible{"port_common.GetVisible"};
  HubFn<void()> InputOff{"port_common.InputOff"};
  HubFn<void()> InputOn{"port_common.InputOn"};
  HubFn<void()> VisibleOff{"port_common.VisibleOff"};
  HubFn<void()> VisibleOn{"port_common.VisibleOn"};

  HubFn<std::string(const std::string&)> GetObjectPrefix{"port_common.GetObjectPrefix"};
  HubFn<std::string()> GetLastTriggerNotDone{"port_common.GetLastTriggerNotDone"};

  // (button, minimum width above 240).
  HubFn<void(const std::string&, std::optional<double>)> SetButtonWidth{
      "port_common.SetButtonWidth"};
  // (button, a grid image of `colors`).
  HubFn<void(const std::string&, const std::string&)> SetButtonColor{"port_common.SetButtonColor"};
  // (objects, gap; 15 when none).
  HubFn<void(const std::vector<std::string>&, std::optional<double>)> SetObjectsCentered{
      "port_common.SetObjectsCentered"};
  HubFn<AppSize()> GetAppSize{"port_common.GetAppSize"};
  HubFn<RescaleParam()> GetRescaleParam{"port_common.GetRescaleParam"};

  PortButtonColors colors;
};

}  // namespace game
