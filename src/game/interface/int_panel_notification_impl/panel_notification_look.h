#pragma once
// The look of the notification panel: slides the panel in from the left
// edge and out again, fills the type's text and fades the go-to buttons'
// focus on hover.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "platform/value.h"

namespace game {

class PanelNotificationLook : public ConstantLook {
 public:
  static constexpr std::string_view kName = "int_panel_notification_impl";
  static constexpr std::string_view kPath = "assets/interface/int_panel_notification_impl";
  static constexpr std::string_view kSlide = "int_panel_notification_impl_root";
  static constexpr std::string_view kStorage = "int_panel_notification_storage_impl";
  static constexpr double kShowPosition = 128;
  static constexpr double kHidePosition = -128;
  static constexpr double kShowTime = 0.6;
  static constexpr double kMouseOverAnimTime = 0.3;

  PanelNotificationLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  static std::string ContentOf(const std::string& type) {
    return "obj_int_panel_notification_" + type;
  }
  static std::string TextOf(const std::string& type) {
    return "txt_int_panel_notification_" + type;
  }

  void Init() override;
  int Direction() const override { return -1; }
  double Position() const override { return 0.0; }
  bool WideScreenUpdate() override { return true; }
  // The data as parameters of the type's text.
  void SetExtended(const std::string& type, const platform::Value& data);
  void ShowAnim(const std::string& event_id);
  void HideAnim(const std::string& event_id);

 private:
  void BindButton(const std::string& type);
  void Hover(const std::string& focus, bool enter);
};

}  // namespace game
