/*
 * Runs the mechanism from click to win: a click steps the model, the view turns the element under
 * the input lock, and the end of the turn tests the combination. A formed sign is lit, recorded
 * and saved, and once all are lit the win animation starts. Element positions go back to the start
 * on Bind, while lit signs are cleared only by StartLayout.
 */
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_controller.h"

namespace game::level1 {

using platform::InputEvent;
using View = MgturningmechanismView;

namespace {

constexpr const char* kTurnSound = "audio/level1/aud_clk_turn";
constexpr const char* kSignSound = "audio/level1/aud_sign_light";

}  // namespace

MiniGameRecord MgturningmechanismController::Record() {
  return {.game = "mgturningmechanism",
          .owner_room = "rm_torturechamber",
          .ambience = "audio/level1/aud_torturechamber_env",
          .win_anim = std::string(View::kWin),
          .win_sound = "aud_hide_open",
          .rewards = {{.event = "get_ceiling_hook",
                       .sprite = "spr_mgturningmechanism_ceiling_hook",
                       .item = "inv_ceiling_hook",
                       .takes_rest = true},
                      {.event = "get_ipglove",
                       .sprite = "spr_mgturningmechanism_ipglove",
                       .item = "inv_ipglove"}},
          .stays_open = true};
}

void MgturningmechanismController::Bind() {
  for (int i = 1; i <= MgturningmechanismModel::kElements; ++i) {
    const std::string button = View::Button(i);
    stage().Bind(button, InputEvent::MouseDown, [this, i] { ClickItem(i); });
    stage().Bind(button, InputEvent::MouseEnter, [this, i] { view().GlowTo(i, 1.0); });
    stage().Bind(button, InputEvent::MouseLeave, [this, i] { view().GlowTo(i, 0.0); });
  }
  // Positions are set in the model first, since SetElements reads them from it.
  model().InitIndexes();
  view().SetElements(model());
}

void MgturningmechanismController::StartLayout() {
  model().InitIndexes();
  view().SetElements(model());
  view().DarkenSigns();
  // Signs are darkened in the model as well as on screen, or AllLit would still count them.
  model().DarkenAll();
}

void MgturningmechanismController::ShowSolved() {
  view().DeletePuzzle();
  view().ShowOpened();
}

void MgturningmechanismController::ClickItem(int element) {
  bool wrapped = false;
  const int position = model().Click(element, wrapped);
  // Position 3 stands for angle 0: the next turn starts from upright.
  if (wrapped) view().SetAngle(element, 0.0);
  stage().Lock(true);
  stage().Sound(kTurnSound);
  // The combination is tested only after the element has come to rest and input is free again.
  view().Turn(element, MgturningmechanismModel::Angle(element, position), [this] {
    stage().Lock(false);
    WinCheck();
  });
}

// The sign's fade holds no input lock.
void MgturningmechanismController::WinCheck() {
  const int sign = model().Formed();
  // No sign formed means no save either.
  if (sign == 0) return;
  view().LightSign(sign, [this] {
    // Tested at the end of the fade, so the last sign is seen lit before the win; Light below must
    // have run by then.
    if (model().AllLit()) WinAnim();
  });
  // Before Save, so that the saved entry includes the new sign.
  model().Light(sign);
  Save();
  stage().Sound(kSignSound);
}

}  // namespace game::level1
