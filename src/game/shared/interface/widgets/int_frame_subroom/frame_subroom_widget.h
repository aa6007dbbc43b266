#pragma once
// The zoom-zone frame `int_frame_subroom`: a template frame with a close
// button in the HUD, copied under each zone that opens so that it scales and
// fades with the zone. It tracks only the copy of its last Show.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class FrameSubroomWidget : public HudWidget, public FrameSubroomCalls {
 public:
  static constexpr std::string_view kName = "int_frame_subroom";
  static constexpr std::string_view kPath = "assets/shared/interface/int_frame_subroom";
  static constexpr std::string_view kAnchor = "pnt_int_frame_subroom_rgt_top";
  static constexpr std::string_view kButton = "obj_int_frame_subroom_button";
  // The zone switcher's click area outside the zone.
  static constexpr std::string_view kOutsideArea = "subroom_input";

  FrameSubroomWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kAnchor, kButton})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const std::string& subroom_name, const std::string& frame) override;
  // (zone width, zone height, close button position {x, y} or [x, y], extended)
  void Construct(double frame_w, double frame_h, const platform::Value& position_button,
                 const platform::Value& extended) override;
  bool Hide() override;
  void BlockClose(bool flag) override { block_ = flag; }
  void ButtonCloseClick();

 private:
  void LockZone(const std::string& zone);
  std::string subroom_name_;
  std::string name_;
  bool block_ = false;
};

}  // namespace game
