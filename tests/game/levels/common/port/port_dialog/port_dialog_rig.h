#pragma once
// The fixture chapter with the window layer, the port dialogs reached the way
// the native side reaches them, and their buttons pressed by injected clicks.
#include <string>
#include <vector>

#include "game/levels/common/port/port_dialog/port_dialog_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "support/port/port_rig.h"
#include "support/window/window_layers.h"

namespace testing_support {

class PortDialogRig : public PortRig {
 public:
  static constexpr int kEscape = 27;

  explicit PortDialogRig(platform::DeviceProfile device = Desktop()) : PortRig(std::move(device)) {
    AddWindowLayers(*this);
  }

  game::PortDialogModule* dialogs() {
    return world().FindAs<game::PortDialogModule>(game::PortDialogModule::kName);
  }
  // The native side answers a port-window request of kind "dialog".
  void NativeShow(const std::string& name) {
    Run([&] {
      platform().bridge().Call(platform::NativeBridge::kPortWindow,
                               platform::Value{{"args", {"dialog", "show", name}}});
    });
  }
  // A row opened directly, as the consent and account dialogs do.
  void OpenRow(const std::string& row) {
    Run([&] { hubs().common.DialogWindowShow("system", row, false); });
  }
  std::vector<std::string> Windows() {
    const auto* window = world().FindAs<game::WindowWidget>(game::WindowWidget::kName);
    return window ? window->Stack() : std::vector<std::string>{"no int_window"};
  }
  std::string Row() { return dialogs()->system().current(); }
  std::string Text(const std::string& object) {
    const platform::Value text = scene().GetParam(object, "text");
    return text.is_string() ? text.get<std::string>() : std::string();
  }
  bool Shown(const std::string& object) {
    return scene().GetNum(object, platform::Num::visible) > 0.5 &&
           scene().GetNum(object, platform::Num::input) > 0.5;
  }
  // Presses a side of the system window ("left", "center", "right").
  bool Press(const std::string& side) {
    return platform().Click("but_dialog_system_button_" + side);
  }
  bool LoadingShown() { return scene().GetNum("port_loading", platform::Num::input) > 0.5; }
};

}  // namespace testing_support
