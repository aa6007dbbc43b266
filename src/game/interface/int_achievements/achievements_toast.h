#pragma once
// The achievement toast `int_achievements`: slides in from the right with an
// achievement's name and icon; a click opens the achievements room.
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/custom_widget_calls.h"
#include "game/interface/toasts/sliding_toast.h"

namespace game {

class AchievementsToast : public SlidingToast, public AchievementsCalls {
 public:
  static constexpr std::string_view kName = "int_achievements";
  static constexpr std::string_view kPath = "assets/interface/int_achievements";
  static constexpr std::string_view kContainer = "obj_int_achievements_root";
  static constexpr std::string_view kBody = "obj_int_achievements";
  static constexpr std::string_view kButton = "obj_int_achievements_button";
  static constexpr std::string_view kBack = "spr_int_achievements_back";
  static constexpr std::string_view kIcon = "spr_int_achievements_icon";
  static constexpr std::string_view kFocus = "spr_int_achievements_button_focus";
  static constexpr std::string_view kNameText = "txt_int_achievements_achiev_name";
  static constexpr std::string_view kParticles = "pfx_int_achievements_anim";
  static constexpr std::string_view kOther = "obj_int_achievements_other";
  static constexpr std::string_view kIconFolder = "assets/levels/menu/rm_achievements/layers/mini/";
  static constexpr double kRootX = 1022;

  AchievementsToast();
  ContentDeclaration DeclaredContent() const override;

  void Show(const std::string& name) override;
  const std::string& CurrentAchiev() const { return current_achiev_; }

 protected:
  void Bind() override;
  double RootX() const override;
  void LayoutUpdated() override;
  void HideInput() override;
  void SlideInEnded() override;
  void SlideOutEnded() override;

 private:
  void EnsureNameText();
  void GoAchievements();

  std::string current_achiev_;
  // The x the layout gives the other part, read before any update moves it.
  std::optional<double> other_layout_x_;
};

}  // namespace game
