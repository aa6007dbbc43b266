#pragma once
// The look of the mini-game info panel: slides the panel up and down, keeps
// the reset and change-difficulty slots at the screen's edges and writes
// the running mini-game's rules text.
#include <string>
#include <string_view>

#include "game/interface/hud_looks/placed_look.h"
#include "game/shared/interface/widget_protocols.h"

namespace game {

class InfoPanelLook : public PlacedLook, public InfoPanelLookCalls {
 public:
  static constexpr std::string_view kName = "int_infopanel_impl";
  static constexpr std::string_view kPath = "assets/interface/int_infopanel_impl";
  static constexpr std::string_view kPanel = "obj_int_infopanel";
  static constexpr std::string_view kContent = "obj_int_infopanel_impl";
  static constexpr std::string_view kText = "txt_int_infopanel_text";
  static constexpr std::string_view kResetSlot = "obj_int_infopanel_reset";
  static constexpr std::string_view kCdSlot = "obj_int_infopanel_cd";
  static constexpr double kHiddenY = 74;
  static constexpr double kShownY = 0;
  static constexpr double kSlideTime = 0.4;
  static constexpr double kFontSize = 20;
  // The reset slot's x; the change-difficulty slot mirrors it on the right.
  static constexpr double kSlotNarrowX = -485;
  static constexpr double kSlotWideX = -656;

  InfoPanelLook();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kPanel, kContent, kText, kResetSlot, kCdSlot})};
  }

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // The end of a slide the core was told of.
  void AnimEnded(const std::string& event_id) override;
  void UpdateInfoText() override;
  // The text id the panel shows for the game in play.
  std::string InfoTextId() const;

 protected:
  void Placed(bool wide) override;

 private:
  std::string InfoName() const;
  void Slide(double to, const std::string& event_id);

  bool shown_ = false;
};

}  // namespace game
