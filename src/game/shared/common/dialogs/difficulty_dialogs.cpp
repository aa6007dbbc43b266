/*
 * Runs two dialogs that write into the current ProfileRecord. In the first the choice lives in the
 * scene while the dialog is open: CheckDown lights one mode, and Close reads the lit sprite back
 * and stores its index, both taking the sprite name from Light. Choosing "custom" opens the second
 * dialog, where a click or a slider move changes gamemode_custom at once, with no cancel. Both
 * pass a mode index to UpdateGameMode on closing, the first unless it is left by "right" or has no
 * mode lit.
 */
#include "game/shared/common/dialogs/difficulty_dialogs.h"

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {

// Open walks this list, so a name added here also needs a branch in Flag; without one CheckDown
// logs it and lights nothing.
constexpr const char* kFlags[] = {"skip",         "hint",     "cursor", "plus_inv",
                                  "sparkle_area", "tutorial", "tasks",  "text"};
// Open dereferences Value for each of these without a null test, so each needs a branch in Value.
constexpr const char* kSliders[] = {"hint", "skip"};

std::string Light(const std::string& mode) {
  return "spr_dialog_gamemode_" + mode + "_check_light";
}

}  // namespace

DialogHandler GameModeDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& variant, platform::Vec2) { Open(variant); };
  h.Close = [this] { Close(""); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string& param) {
    if (button != "check") {
      Close(button);
      return;
    }
    CheckDown(param);
    if (param == "custom")
      dialogs::Show(world_, std::string(GameModeCustomDialog::kName), std::string("gamemode"),
                    true);
  };
  return h;
}

// Each triple switches the left, center and right buttons: a new game shows center alone, which
// starts the run, while the options show left to apply and right to cancel.
void GameModeDialog::Open(const std::string& variant) {
  // Opened by no known caller: apply or cancel, never start a run.
  const platform::Value buttons = {{"newgame", {false, true, false}},
                                   {"options", {true, false, true}},
                                   {std::string(dialogs::kDefaultButtons), {true, false, true}}};
  world_.hubs().common.DialogButtonsSet(std::string(kName), buttons, variant);
  const std::vector<std::string>& types = world_.hubs().cmn.gamemode_types;
  const int mode = world_.record().gamemode;
  if (mode >= 0 && mode < static_cast<int>(types.size()))
    CheckDown(types[static_cast<std::size_t>(mode)]);
}

// Lights the named mode and darkens the rest; a name not in gamemode_types darkens them all, and
// Close then finds nothing to store.
void GameModeDialog::CheckDown(const std::string& mode) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& type : world_.hubs().cmn.gamemode_types) {
    const double alpha = type == mode ? 1.0 : 0.0;
    scene.SetNum(Light(type), Num::alp, alpha);
    scene.SetNum("anm_dialog_gamemode_" + type + "_current", Num::alp, alpha);
  }
}

void GameModeDialog::Close(const std::string& button) {
  dialogs::Hide(world_, std::string(kName));
  Hubs& hubs = world_.hubs();
  if (button == "right") return;
  const std::vector<std::string>& types = hubs.cmn.gamemode_types;
  platform::SceneGraph& scene = world_.platform().scene();
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The exact comparison works because CheckDown writes 1.0 or 0.0 and nothing between.
    if (scene.GetNum(Light(types[i]), Num::alp) != 1.0) continue;
    // The record keeps the position in gamemode_types, so reordering that list changes the meaning
    // of records already stored.
    world_.record().gamemode = static_cast<int>(i);
    hubs.common.UpdateGameMode(static_cast<int>(i));
    if (hubs.port.inDevices() == 1)
      world_.platform().bridge().Call("analyticsEvent",
                                      platform::Value{{"event", "gamemode"}, {"mode", types[i]}});
    break;
  }
  if (button == "left") dialogs::Refresh(world_, "options", "gamemode");
  if (button != "center") return;
  dialogs::SetCursor(world_, "CURSOR_NULL");
  ProfileRecord& record = world_.record();
  ProgressCommon& run = record.progress[record.currentprogress].common;
  // MenuPlay reads this flag from the "std" set: once it is true there, Play opens "playchoice"
  // instead of this dialog.
  run.gamestart = true;
  hubs.cmn.is_inmenunow = false;
  if (hubs.port.inDevices() == 1)
    world_.platform().bridge().Call("analyticsEvent", platform::Value{{"event", "play_pressed"}});
  hubs.common.LevelSwitch(run.chapter, std::nullopt);
}

DialogHandler GameModeCustomDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string&, platform::Vec2) { Open(); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string& param) {
    if (button == "check")
      CheckDown(param, false);
    else
      Close();
  };
  return h;
}

bool* GameModeCustomDialog::Flag(const std::string& flag) {
  GamemodeCustom& c = world_.record().gamemode_custom;
  if (flag == "skip") return &c.skip;
  if (flag == "hint") return &c.hint;
  if (flag == "cursor") return &c.cursor;
  if (flag == "plus_inv") return &c.plus_inv;
  if (flag == "sparkle_area") return &c.sparkle_area;
  if (flag == "tutorial") return &c.tutorial;
  if (flag == "tasks") return &c.tasks;
  if (flag == "text") return &c.text;
  return nullptr;
}

double* GameModeCustomDialog::Value(const std::string& slider) {
  GamemodeCustom& c = world_.record().gamemode_custom;
  if (slider == "hint") return &c.hint_value;
  if (slider == "skip") return &c.skip_value;
  return nullptr;
}

void GameModeCustomDialog::Open() {
  const platform::Value buttons = {{"gamemode", {false, true, false}}};
  world_.hubs().common.DialogButtonsSet(std::string(kName), buttons, "gamemode");
  for (const char* flag : kFlags) CheckDown(flag, true);
  // Inverse of ScrollSet: 15 seconds puts the knob at 0, 52.5 at half of kWidth and 90 at kWidth.
  for (const char* slider : kSliders)
    slider_.Place(slider, (*Value(slider) - kMinSeconds) * DialogSlider::kWidth / kRangeSeconds);
}

// With keep the flag stays as it is and its light is redrawn from it, as Open needs; without it
// the flag is flipped first.
void GameModeCustomDialog::CheckDown(const std::string& flag, bool keep) {
  bool* value = Flag(flag);
  if (!value) {
    world_.log().Write(fmt::format("dialog.gamemode_custom: no flag '{}'", flag));
    return;
  }
  if (!keep) *value = !*value;
  world_.platform().scene().SetNum("spr_dialog_gamemode_custom_" + flag + "_check_light",
                                   Num::visible, *value ? 1 : 0);
}

void GameModeCustomDialog::Close() {
  dialogs::Hide(world_, std::string(kName));
  // When "custom" has just been lit, this index may still be the earlier mode, since
  // GameModeDialog stores the new one on its own closing.
  world_.hubs().common.UpdateGameMode(world_.record().gamemode);
}

void GameModeCustomDialog::ScrollDown(const std::string& slider) {
  if (Value(slider)) ScrollSet(slider, slider_.Down(slider));
}

void GameModeCustomDialog::ScrollDrag(const std::string& slider) {
  if (Value(slider)) ScrollSet(slider, slider_.Drag(slider));
}

void GameModeCustomDialog::ScrollDrop(const std::string& slider) {
  if (Value(slider)) ScrollSet(slider, slider_.Drop(slider));
}

// Moves the knob and stores its place as seconds: x at a fifth of kWidth gives 75 / 5 + 15 = 30.
void GameModeCustomDialog::ScrollSet(const std::string& slider, double x) {
  double* value = Value(slider);
  if (!value) return;
  slider_.SetKnob(slider, x);
  *value = kRangeSeconds * x / DialogSlider::kWidth + kMinSeconds;
}

}  // namespace game
