/*
 * Declares the window that shows a system notice by row name and dispatches its buttons. A notice
 * can be adapted from outside before it is needed: AddHandler supplies what a named button does,
 * SetBodyText a text worked out at opening. The dialog also owns the reconnect wait that its
 * ReConnect handler starts.
 */
#pragma once
// The dialog `system`: one window for every system notice, filled from a row
// of the button table, with the handlers its rows name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/port/port_dialog/system_reconnect.h"
#include "game/levels/common/port/port_dialog/system_rows.h"
#include "game/shared/hubs/common_dialogs.h"

namespace game {

class PortDialogFrame;
class World;

class SystemDialog {
 public:
  static constexpr std::string_view kName = "system";
  static constexpr std::string_view kBody = "txt_dialog_system";
  static constexpr std::string_view kTitle = "txt_dialog_system_title";
  static constexpr std::string_view kFrame = "dialog_system";
  static constexpr std::string_view kButtonStem = "dialog_system_button_";
  static constexpr double kBackW = 550, kBackH = 300;

  explicit SystemDialog(PortDialogFrame& frame);

  DialogHandler Handler();
  void Open(const std::string& row);
  void ButtonMouseDown(const std::string& side);

  void AddHandler(std::string name, std::function<void()> handler);
  void SetBodyText(std::string row, std::function<std::string()> body);
  const std::string& current() const { return current_; }
  SystemReconnect& reconnect() { return reconnect_; }

  // Lets a caller test a name before Open, which logs and hides the window for an unknown one.
  static bool IsRow(std::string_view name) { return FindSystemRow(name) != nullptr; }
  static std::string Button(std::string_view side) {
    return std::string(kButtonStem) + std::string(side);
  }

 private:
  void DefineHandlers();
  void SetTexts(const std::string& row);
  void ShowButton(std::string_view side, const std::optional<SystemButton>& button);
  std::string CaptionId(std::string_view key);
  void Update();
  void AnotherUserRetry();

  // References only: the frame and its world must outlive the dialog.
  PortDialogFrame& frame_;
  World& world_;
  SystemReconnect reconnect_;
  // The last known row opened; empty until then.
  std::string current_;
  // std::less<> allows lookup by string_view without building a string.
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, std::function<std::string()>, std::less<>> bodies_;
};

}  // namespace game
