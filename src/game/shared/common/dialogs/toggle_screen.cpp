/*
 * Fills a notice with the wide-screen or full-screen text, sizes its frame to that text, and runs
 * a follow-up check when it closes. Handler wires both steps and the center button to this object,
 * which must outlive the handler.
 */
#include "game/shared/common/dialogs/toggle_screen.h"

#include <algorithm>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/launch_checks.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

constexpr std::string_view kToggleText = "txt_dialog_togglescreen";

}  // namespace

DialogHandler ToggleScreenDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& kind, platform::Vec2) { Open(kind); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string&) {
    if (button == "center") Close();
  };
  return h;
}

void ToggleScreenDialog::Open(const std::string& kind) {
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetParam(
      kToggleText, "text",
      platform::Value(kind == "wide" ? "str_dialog_widescreen" : "str_dialog_fullscreen"));
  // Measured after the text is set, since the height depends on it. A text of 60 gives 130, raised
  // to 150; one of 200 gives 270.
  const double height =
      std::clamp(dialogs::TextHeight(world_, kToggleText) + GRID_BORDER_H, MIN_H, MAX_H);
  world_.hubs().interface.FrameGridSet(
      "dialog_togglescreen",
      GridParams{GRID_FIXED_W, height, GRID_CORNER_W, GRID_CORNER_H, GRID_MID_W, GRID_MID_H});
}

void ToggleScreenDialog::Close() {
  dialogs::Hide(world_, std::string(kName));
  // An unset menu flag counts as not in the menu.
  if (world_.hubs().cmn.is_inmenunow == true && !checks_.is_sounddevicechecked())
    checks_.SoundDeviceCheck();
}

}  // namespace game
