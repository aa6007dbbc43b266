#pragma once
// The message box "common": a framed text with up to three buttons, whose
// captions and actions come from a row table keyed by box type.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;
class DialogRegistry;
struct DialogState;

class MessageBox {
 public:
  static constexpr std::string_view kName = "common";
  static constexpr double GRID_FIXED_W = 500;
  static constexpr double GRID_BORDER_H = 70;
  static constexpr double MIN_H = 200;
  static constexpr double MAX_H = 500;
  static constexpr double GRID_CORNER_W = 79, GRID_CORNER_H = 79;
  static constexpr double GRID_MID_W = 2, GRID_MID_H = 2;

  using Rows = std::map<std::string, MessageBoxRow, std::less<>>;

  MessageBox(World& world, DialogState& state);

  // The framework's own box types and their buttons.
  static Rows FrameworkRows();
  // What those boxes show: each type's text and each button's caption.
  static std::vector<std::string> FrameworkTexts();
  static std::string BoxText(std::string_view type);
  // Where a box stands when not in the field's centre: a notice given at the
  // menu's launch stands above the menu's buttons.
  static std::optional<platform::Vec2> PlaceOf(std::string_view type);
  static std::string CaptionText(std::string_view caption);

  DialogHandler Handler();
  void AddRow(const std::string& type, const MessageBoxRow& row);
  void AddHandler(const std::string& func, std::function<void()> handler);

  void Open(const std::string& type);
  void Close();
  void ButtonMouseDown(const std::string& slot);
  const std::string& current() const { return current_; }

 private:
  void DefineRows();
  void DefineHandlers();
  void ShowButton(const std::string& slot, const std::optional<MessageBoxSlot>& cell);
  void LayOut();
  void Quit();
  // The handlers of the framework's rows.
  void NoAudio();
  void Corrupt();
  void DelProfile();
  void Reset();
  void Finish(const std::string& type);
  void PerfModeOff();
  void Unsubscribe();

  World& world_;
  DialogState& state_;
  std::string current_;
  Rows buttons_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
};

}  // namespace game
