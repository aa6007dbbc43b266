#pragma once
// The popup `int_popup`: a short text in a framed bubble beside the pointer,
// shown after a short delay (a gate's room title while the pointer rests on
// the gate) and shrunk away when the pointer leaves.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/interface/widgets/int_popup/popup_end_point.h"
#include "game/shared/interface/widgets/int_popup/popup_request.h"
#include "game/shared/protocols.h"
#include "platform/geometry.h"

namespace game {

class PopupLookCalls;

class PopupWidget : public HudWidget, public PopupCalls {
 public:
  static constexpr std::string_view kName = "int_popup";
  static constexpr std::string_view kPath = "assets/shared/interface/int_popup";
  static constexpr std::string_view kTimer = "tmr_int_popup_show";
  static constexpr std::string_view kText = "txt_int_popup";
  static constexpr double kDelay = 0.35;
  // Item names and room titles grow from the bottom middle of the field.
  static constexpr platform::Vec2 kFixedStart{512, 645};

  PopupWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kTimer, kText})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const PopupRequest& request);
  void Show(const std::string& text, const std::vector<std::string>& params) override;
  bool Hide() override;
  void EventAnimEnd(const std::string& event_id) override;
  bool Shown() const { return !hidden_; }

 private:
  void ShowNow(const PopupRequest& request);
  void PutText(const PopupRequest& request);
  platform::Vec2 StartPoint(const std::string& text);
  PopupLookCalls* Look() const;

  bool hidden_ = true;
};

}  // namespace game
