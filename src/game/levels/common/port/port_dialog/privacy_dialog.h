#pragma once
// The legal-text dialog "privacy": the privacy policy or the terms of use,
// as the native side gives them, one line object per line, scrolled by
// dragging the text or the thumb.
#include <optional>
#include <string>

#include "game/levels/common/port/port_dialog/port_window_dialog.h"
#include "game/levels/common/port/port_dialog/privacy_scroll.h"

namespace game {

class PrivacyDialog : public PortWindowDialog, public std::enable_shared_from_this<PrivacyDialog> {
 public:
  static constexpr std::string_view kName = "privacy";
  static constexpr std::string_view kRoot = "obj_dialog_privacy";
  static constexpr std::string_view kLine = "txt_dialog_privacy";
  static constexpr std::string_view kDrag = "obj_dialog_privacy_drag";
  static constexpr std::string_view kThumb = "spr_dialog_privacy_scroll_button";
  static constexpr std::string_view kThumbInput = "obj_dialog_privacy_scroll_button";

  explicit PrivacyDialog(PortDialogFrame& frame)
      : PortWindowDialog(frame, {.name = std::string(kName)}) {}

  // "policy" (the start) or "terms".
  void SetType(std::string type) { type_ = std::move(type); }
  const std::string& type() const { return type_; }

  void ButtonMouseDown(const std::string& button) override;
  void Close() override;

  void BeginDrag();
  void DragProcess();
  void EndDrag();
  void BeginScrollDrag();
  void DragScrollProcess();
  void EndScrollDrag();

 private:
  void Prepare() override;
  double LayOutLines(const std::vector<std::string>& lines);
  void SetTitle();
  void StretchTrack();
  void PlaceThumb(double y);
  void HangHandlers();
  double PointerY();
  void NativeDrag(bool on);

  std::string type_ = "policy";
  privacy_scroll::Bounds bounds_;
  double cursor_y_ = 0;
  // Set while the thumb is dragged.
  std::optional<int> scroll_direction_;
  platform::Vec2 drag_home_{};
};

}  // namespace game
