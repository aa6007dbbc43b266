#pragma once
// The look of the text dialog: frame sizes and bounds, the fades and the
// click area.
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_dialog/dialog_look_calls.h"
#include "platform/value.h"

namespace game {

class DialogLook : public ConstantLook, public DialogLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_dialog_impl";
  static constexpr std::string_view kClickArea = "obj_dialog_transpanent";

  DialogLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kPanel, kClickArea})};
  }

  void Init() override;
  // The panel fades in from alpha 0; `extended` is not used by this look.
  void ShowAnim(const std::string& event_id, const platform::Value& extended,
                GridSize size) override;
  // The panel fades out from alpha 1.
  void HideAnim(const std::string& event_id, const platform::Value& extended) override;

 private:
  void Fade(double from, double to, const std::string& event_id);
};

}  // namespace game
