#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_controller.h"

namespace game::level1 {

using platform::InputEvent;
using View = MgturningmechanismView;

namespace {

constexpr const char* kTurnSound = "audio/level1/aud_clk_turn";
constexpr const char* kSignSound = "audio/level1/aud_sign_light";

}  // namespace

void MgturningmechanismController::Bind() {
  for (int i = 1; i <= MgturningmechanismModel::kElements; ++i) {
    const std::string button = View::Button(i);
    stage_.Bind(button, InputEvent::MouseDown, [this, i] { ClickItem(i); });
    stage_.Bind(button, InputEvent::MouseEnter, [this, i] { view_.GlowTo(i, 1.0); });
    stage_.Bind(button, InputEvent::MouseLeave, [this, i] { view_.GlowTo(i, 0.0); });
  }
}

void MgturningmechanismController::ClickItem(int element) {
  bool wrapped = false;
  const int position = model_.Click(element, wrapped);
  // Position 3 stands for angle 0: the next turn starts from upright.
  if (wrapped) view_.SetAngle(element, 0.0);
  stage_.Lock(true);
  stage_.Sound(kTurnSound);
  view_.Turn(element, MgturningmechanismModel::Angle(element, position), [this] {
    stage_.Lock(false);
    WinCheck();
  });
}

// The sign's fade holds no input lock.
void MgturningmechanismController::WinCheck() {
  const int sign = model_.Formed();
  if (sign == 0) return;
  view_.LightSign(sign, [this] {
    if (model_.AllLit()) hooks_.win_anim();
  });
  model_.Light(sign);
  hooks_.save();
  stage_.Sound(kSignSound);
}

}  // namespace game::level1
