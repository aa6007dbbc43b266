#pragma once
// The teleport hint dialog `int_dialog_hint`: when the next step lies in
// another room it shows that room's thumbnail and title; a click takes the
// player there. Core and look in one module.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class DialogHintWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_dialog_hint";
  static constexpr std::string_view kPath = "assets/interface/int_dialog_hint";
  static constexpr std::string_view kBody = "obj_int_dialog_hint_impl";
  static constexpr std::string_view kThumbnail = "spr_int_dialog_hint";
  static constexpr std::string_view kTitle = "txt_int_dialog_hint_room_name";
  static constexpr std::string_view kTeleport = "obj_int_dialog_hint_teleport";
  static constexpr std::string_view kButton = "obj_int_dialog_hint_teleport_button";
  static constexpr std::string_view kButtonFocus = "spr_int_dialog_hint_teleport_focus";
  static constexpr double kFadeTime = 0.3;
  static constexpr double kHoverTime = 0.3;

  DialogHintWidget() : HudWidget(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames(
                {kName, kBody, kThumbnail, kTitle, kTeleport, kButton, kButtonFocus})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const std::string& room);
  // The back key closes it as its Hide does.
  bool Hide() override;
  void MouseDown(const std::string& room);
  bool IsShown() const { return shown_; }

 private:
  void WireHover();
  void Fade(double from, double to, std::function<void()> end);
  void ClearOpenMark();
  void PlaySfx(std::string_view path);

  bool shown_ = false;
};

}  // namespace game
