#pragma once
// The sequel teaser: three screenshots of the next game in a pile that the
// player zooms and leafs through, and the rate, feedback and back buttons.
// Zoom and leaf ignore clicks while a transition runs.
#include <array>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game::sequel {

struct Resting {
  double x = 0, y = 0, z = 0, ang = 0;
};

class SequelRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_sequel/mod_sequel";
  static constexpr int kScreens = 3;
  static constexpr std::string_view kRate = "rateGame";
  static constexpr std::string_view kFeedback = "sendFeedback";

  SequelRoom() : SceneModule("rm_sequel") {}

  bool Init() override;
  bool Open() override { return true; }
  bool PreClose() override { return true; }
  ContentDeclaration DeclaredContent() const override;

  // 0 zooms the screenshot on show.
  void ScreenDown(int number);
  void ArrowDown(int way);
  void BackDown();
  void SequelDown();
  void SequelFeedbackDown();

  int ScreenCurrent() const { return screen_curr_; }
  bool Sliding() const { return slide_animation_; }

 protected:
  void Loaded() override;

 private:
  void BindControls();
  void ZoomIn(const std::string& target, int number);
  void ZoomOut(const std::string& target);
  void ShowButtons(bool on);
  void Play(const std::string& object, std::string_view what, platform::Value keys,
            std::function<void()> end = {});
  void Click();

  int screen_curr_ = 0;
  bool slide_animation_ = false;
  std::string screen_;
  Resting start_;
};

}  // namespace game::sequel
