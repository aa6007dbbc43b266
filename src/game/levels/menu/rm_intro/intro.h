#pragma once
// The start-up room `rm_intro`: the notification request, the wait until the
// native side lets the game start, the consent, two logo screens and the
// intro video, then the main menu.
#include <string>
#include <string_view>

#include "game/levels/common/content/menu_actions.h"
#include "game/shared/protocols.h"

namespace game::menu {

class IntroRoom : public SceneModule {
 public:
  static constexpr std::string_view kName = "rm_intro";
  static constexpr std::string_view kPath = "assets/levels/menu/rm_intro/mod_intro";
  static constexpr double kFade = 0.8;
  static constexpr double kLeaveDelay = 0.6;
  static constexpr double kPollDelay = 1.0;

  IntroRoom() : SceneModule(std::string(kName)) {}

  bool Init() override;
  bool Open() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  int LogoNumber() const { return logo_; }

 protected:
  void Loaded() override;

 private:
  void CreateBackdrops();
  void UpdateLogoToNextRes();
  void PlaceLogo(int n);
  void PortShowGdprWindow();
  void IsGameCanStartTimer();
  void ShowConsentOrLogos();
  void GdprShow();
  void GdprAcceptNextStep();
  void IntroLogoShow();
  void IntroLogoActivate();
  void IntroLogoHide();
  void AfterLogoHidden();
  void IntroVideoPlay();
  void IntroVideoEnd(bool skip);
  void UpdateInfoGame();
  bool BridgeYes(std::string_view call);
  void Analytics(std::string_view event);

  int logo_ = 0;
  double stage_w_ = 1024.0;
  double screen_w_ = 1024.0, screen_h_ = 768.0;
  bool info_logged_ = false;
  // Counts the showings of the video, so that only the first end of one
  // showing leaves the room.
  int video_showing_ = 0;
  int video_ended_ = 0;
};

}  // namespace game::menu
