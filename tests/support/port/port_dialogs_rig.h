#pragma once
// The port layer on the fixture chapter with the window layer the port
// dialogs open in, asked the way the native side is asked.
#include <string>

#include "platform/native_stand_in_account.h"
#include "support/port/port_rig.h"
#include "support/window/window_layers.h"

namespace testing_support {

class PortDialogsRig : public PortRig {
 public:
  explicit PortDialogsRig(platform::DeviceProfile device = Desktop()) : PortRig(std::move(device)) {
    AddWindowLayers(*this);
  }

  // The port-window request "dialog" "show" name, as the game makes it.
  void Show(const std::string& name) {
    Run([&] {
      platform().bridge().Call(platform::NativeBridge::kPortWindow,
                               platform::Value{{"args", {"dialog", "show", name}}});
    });
    Wait(0.5);
  }
  // On screen: attached under the application and not parked in storage.
  bool OnScreen(const std::string& window) {
    const platform::Object* o = scene().Find(window);
    return o && !scene().InStorage(*o) && scene().EffectivelyVisible(*o);
  }
  void Press(const std::string& object) {
    platform().Click(object);
    Wait(0.5);
  }
  // The row the system window shows, by its title text id.
  std::string SystemRow() {
    if (!OnScreen("wnd_dialog_system")) return "";
    const platform::Value title = scene().GetParam("txt_dialog_system_title", "text");
    const std::string id = title.is_string() ? title.get<std::string>() : "";
    const std::string prefix = "str_dialog_system_", suffix = "_title";
    if (id.rfind(prefix, 0) != 0 || id.size() < prefix.size() + suffix.size()) return id;
    return id.substr(prefix.size(), id.size() - prefix.size() - suffix.size());
  }
  std::size_t Calls(std::string_view name) { return platform().bridge().Count(name); }
  platform::Value Last(std::string_view name) { return platform().bridge().Last(name); }
  void Answer(const char* name, platform::Value value) {
    platform::Value answers = platform().bridge().Answers();
    answers[name] = std::move(value);
    platform().bridge().SetAnswers(std::move(answers));
  }
};

}  // namespace testing_support
