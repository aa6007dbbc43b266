#pragma once
// The look of the notification panel: slides the panel in from the left
// edge and out again, fills the type's text and fades the go-to buttons'
// focus on hover.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_panel_notification/panel_notification_look_calls.h"
#include "platform/value.h"

namespace game {

class PanelNotificationLook : public ConstantLook, public PanelNotificationLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_panel_notification_impl";
  static constexpr double kShowPosition = 128;
  static constexpr double kHidePosition = -128;
  static constexpr double kShowTime = 0.6;
  static constexpr double kMouseOverAnimTime = 0.3;

  PanelNotificationLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  static std::string TextOf(const std::string& type) {
    return "txt_int_panel_notification_" + type;
  }

  void Init() override;
  int Direction() const override { return -1; }
  double Position() const override { return 0.0; }
  bool WideScreenUpdate() override { return true; }
  // The data as parameters of the type's text.
  void SetExtended(const std::string& type, const platform::Value& data) override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;

 private:
  void BindButton(const std::string& type);
  void Hover(const std::string& focus, bool enter);
};

}  // namespace game
