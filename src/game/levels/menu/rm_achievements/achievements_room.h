#pragma once
// The achievements screen: the profile's achievements as lit or dark icons,
// a popup with the name and description of the icon under the mouse, and a
// close button back to the game room it was entered from, or to the extras.
// It only reads the profile.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game::achievements {

class AchievementsRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_achievements/mod_achievements";
  static constexpr int kCount = 21;
  static constexpr double kDarkAlpha = 0.8;
  static constexpr double kPopupFade = 0.2;

  AchievementsRoom() : SceneModule("rm_achievements") {}

  bool Init() override;
  bool PreOpen() override;
  bool PreClose() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  // The close button's press; the back key calls it in a chapter world.
  void Hide();

 protected:
  void Loaded() override {
    DefineOperation("Hide", [this](const platform::Value&) { Hide(); });
  }

 private:
  void BindIcon(const std::string& name);
  void BindClose();
  void SubscribePerformance();
  void UpdateIcons();
  void ShowPopup(const std::string& name);
  void HidePopup();
  bool Earned(const std::string& name) const;
};

}  // namespace game::achievements
