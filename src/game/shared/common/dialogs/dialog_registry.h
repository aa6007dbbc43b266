#pragma once
// The registry `dialog` of `common`: every modal dialog by name, the two
// operations that open and close a dialog's window "wnd_dialog_" + name in
// the HUD's window layer, the shared button dispatch and the button switch.
#include <map>
#include <optional>
#include <string>

#include "game/shared/hubs/common_dialogs.h"
#include "platform/value.h"

namespace game {

class World;

class DialogRegistry {
 public:
  explicit DialogRegistry(World& world) : world_(world) {}

  void Add(const std::string& name, DialogHandler handler);
  const DialogHandler* Find(const std::string& name) const;

  // Opens the window (from the centre or from the pointer) and runs the
  // dialog's Open at once; a window already shown only runs Open again.
  void DialogWindowShow(const std::string& name, const std::optional<std::string>& param,
                        bool from_pointer);
  void DialogWindowHide(const std::string& name);
  // The click sound, then the dialog's own reaction; a press on a window
  // that lies shaded beneath another reaches nothing.
  void ButtonMouseDown(const std::string& name, const std::string& button,
                       const std::string& param);
  // Flags 1..3 of table[key] switch the left, center and right buttons.
  void ButtonsSet(const std::string& name, const platform::Value& table, const std::string& key);

  static std::string WindowOf(const std::string& name) { return "wnd_dialog_" + name; }
  static std::string ButtonOf(const std::string& name, const std::string& slot) {
    return "dialog_" + name + "_button_" + slot;
  }

 private:
  void RunOpen(const std::string& name, const std::string& param, platform::Vec2 at);
  // The window open above the dialog's own, or nothing when it is the top
  // window or not open.
  std::optional<std::string> WindowAbove(const std::string& name) const;

  World& world_;
  std::map<std::string, DialogHandler, std::less<>> dialogs_;
};

}  // namespace game
