#pragma once
// The black-bar text `int_blackbartext`: one line in a bar that slides into
// the top of the screen, stays until clicked or replaced, and slides out.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class BlackBarTextLookCalls;

class BlackBarTextWidget : public HudWidget, public BlackBarTextCalls {
 public:
  static constexpr std::string_view kName = "int_blackbartext";
  static constexpr std::string_view kPath = "assets/shared/interface/int_blackbartext";

  BlackBarTextWidget();
  ContentDeclaration DeclaredContent() const override;

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const std::string& text, const std::optional<platform::Value>& extended) override;
  bool Hide() override;
  bool MouseDown() override;
  void EventAnimEnd(const std::string& event_id) override;

 private:
  struct Line {
    std::string text;
    std::optional<platform::Value> extended;
  };
  void ShowNow(const std::string& text);
  void StartHide(std::optional<Line> pending);
  void SetRootInput(bool on);
  BlackBarTextLookCalls* Look() const;

  bool isalreadyshow_ = false;
  std::optional<Line> pending_;
  platform::SubscriptionId reload_ = platform::kNoSubscription;
};

}  // namespace game
