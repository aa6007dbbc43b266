#pragma once
// The look of the zoom-zone frame: its sizes and the close button's hover,
// which lights the button of the zone on top.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_look_calls.h"

namespace game {

class FrameSubroomLook : public ConstantLook, public FrameSubroomLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_frame_subroom_impl";
  static constexpr std::string_view kButton = "obj_int_frame_subroom_button";
  static constexpr std::string_view kFocus = "spr_int_frame_subroom_button_focus";
  static constexpr std::string_view kAnimFocus = "anm_int_frame_subroom_button_focus";

  FrameSubroomLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kFocus, kAnimFocus})};
  }

  void Init() override;
  void MouseEnter();
  void MouseLeave();

 private:
  void Fade(bool enter);

  // The zone whose close button the pointer entered last.
  std::optional<std::string> zone_;
};

}  // namespace game
