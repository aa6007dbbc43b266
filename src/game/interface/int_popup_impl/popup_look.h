#pragma once
// The look of the popup: the bubble's frame sizes, its grow and its shrink.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_popup/popup_look_calls.h"
#include "platform/geometry.h"

namespace game {

class PopupLook : public ConstantLook, public PopupLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_popup_impl";

  PopupLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBubble})};
  }

  void Init() override;
  // The bubble, active and visible, at a point.
  void Place(platform::Vec2 at) override;
  // Fades in, moves from start to end and scales up; reports the id.
  void ShowAnim(platform::Vec2 start, platform::Vec2 end, const std::string& event_id) override;
  // Fades out and scales down where the bubble stands; reports the id.
  void HideAnim(const std::string& event_id) override;

 private:
  void SetNow(platform::Vec2 at, double size);
};

}  // namespace game
