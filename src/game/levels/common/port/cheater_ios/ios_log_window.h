#pragma once
// The phone panel's log window: from its first opening every trace line also
// goes into the panel's buffer; the window shows the buffer as it was when
// it opened, with a scroll thumb that runs the text from start to end.
#ifdef HOG_CHEATS

#include <string_view>

#include "game/levels/common/port/cheater_ios/log_buffer.h"

namespace game {

class World;

class IosLogWindow {
 public:
  static constexpr std::string_view kWindow = "wnd_dialog_cheater_log_win";
  static constexpr std::string_view kText = "txt_dialog_cheater_log_text";
  static constexpr std::string_view kButton = "wnd_dialog_cheater_log";
  static constexpr std::string_view kThumb = "spr_dialog_cheater_scroll_log_drag";
  static constexpr std::string_view kAnchor = "obj_dialog_cheater_scroll_log_drag";
  static constexpr double kCursorTop = 135;
  static constexpr double kCursorBottom = 716;
  static constexpr double kThumbStart = -276;

  explicit IosLogWindow(World& world) : world_(world) {}
  ~IosLogWindow();
  IosLogWindow(const IosLogWindow&) = delete;
  IosLogWindow& operator=(const IosLogWindow&) = delete;

  void Bind();
  void SwitchOn();
  void Show();
  void Hide();
  void ScrollDrag();
  void ScrollDragDrop();
  const LogBuffer& buffer() const { return buffer_; }

 private:
  void BindButton(bool to_show);

  World& world_;
  LogBuffer buffer_;
  bool switched_ = false;
};

}  // namespace game

#endif  // HOG_CHEATS
