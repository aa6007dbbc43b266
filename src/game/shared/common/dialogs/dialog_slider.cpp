/*
 * Turns pointer positions into x positions on a slider's track. Down and Drag answer the new x
 * without moving the knob, which is left to SetKnob or Place. Drop ends the drag and brings the
 * handle back to the knob.
 */
#include "game/shared/common/dialogs/dialog_slider.h"

#include <algorithm>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

double DialogSlider::Clamp(double x) { return std::clamp(x, 0.0, kWidth); }

double DialogSlider::Down(const std::string& slider) {
  const std::string knob = Knob(slider);
  // The pointer's distance from the knob on the screen is added to the knob's local x: local 50,
  // screen 350 and pointer 400 give 100. A pointer at 600 would give 300, held to 225.
  const double x = Clamp(dialogs::LocalX(world_, knob) +
                         (dialogs::Pointer(world_).x - dialogs::ScreenX(world_, knob)));
  world_.platform().scene().SetNum(Handle(slider), Num::pos_x, x);
  return x;
}

double DialogSlider::Drag(const std::string& slider) {
  dialogs::SetCursor(world_, "CURSOR_HAND");
  const double pointer = dialogs::Pointer(world_).x;
  if (!is_slider_startdrag_) {
    is_slider_startdrag_ = true;
    // Keeps the grip point: pointer 400 over a handle at 100 stores 300, so pointer 410 answers
    // 110.
    slider_offx_ = pointer - dialogs::LocalX(world_, Handle(slider));
  }
  return Clamp(pointer - slider_offx_);
}

double DialogSlider::Drop(const std::string& slider) {
  // Otherwise the next drag would reuse this one's offset.
  is_slider_startdrag_ = false;
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string knob = Knob(slider);
  const double x = scene.GetNum(knob, Num::pos_x);
  scene.SetNum(Handle(slider), Num::pos_x, x);
  scene.SetNum(Handle(slider), Num::pos_y, scene.GetNum(knob, Num::pos_y));
  return x;
}

void DialogSlider::Place(const std::string& slider, double x) {
  world_.platform().scene().SetNum(Handle(slider), Num::pos_x, x);
  SetKnob(slider, x);
}

void DialogSlider::SetKnob(const std::string& slider, double x) {
  world_.platform().scene().SetNum(Knob(slider), Num::pos_x, x);
}

}  // namespace game
