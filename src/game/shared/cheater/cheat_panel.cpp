#include "game/shared/cheater/cheat_panel.h"

#ifdef HOG_CHEATS

#include <array>

#include <fmt/format.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/cheater/fps_readout.h"
#include "game/shared/cheater/panel_objects.h"
#include "game/shared/cheater/review_mode.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::InputEvent;
using platform::Num;

// The option buttons and the step button name console commands.
struct CommandButton {
  std::string_view object;
  std::string_view command;
  std::string_view hover_part;
  std::string_view hover_name;
};
constexpr std::array<CommandButton, 4> kCommandButtons = {{
    {"spr_cheater_sound_back", "SoundOnOff", "sound", "back"},
    {"spr_cheater_skip_back", "SkipVideo", "skip", "back"},
    {"spr_cheater_mode_back", "ChangeMode", "mode", "back"},
    {"spr_cheater_progress_step", "ProgressStep", "progress", "step"},
}};

std::string ListOf(std::string_view section) { return fmt::format("cheater_{}_list", section); }
std::string ButtonOf(std::string_view section) {
  return fmt::format("spr_cheater_{}_back", section);
}

}  // namespace

void CheatPanel::Bind(std::string_view object, void (CheatPanel::*op)()) {
  World& world = console_.world();
  SetHandlerIf(world.platform().scene(), object, InputEvent::MouseDown,
               platform::Handler{world.platform().lifetime().Current(),
                                 [this, op](const platform::Value&) { (this->*op)(); }});
}

void CheatPanel::BindSection(std::string_view section) {
  World& world = console_.world();
  const std::string button = ButtonOf(section);
  const std::string name(section);
  SetHandlerIf(world.platform().scene(), button, InputEvent::MouseDown,
               platform::Handler{world.platform().lifetime().Current(),
                                 [this, name](const platform::Value&) { ButtonDown(name); }});
  BindHover(button, section, "back");
}

void CheatPanel::BindHover(std::string_view object, std::string_view part, std::string_view name) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const std::string target = fmt::format("spr_cheater_{}_{}", part, name);
  const bool section_button = name == "back";
  const platform::OwnerId owner = world.platform().lifetime().Current();
  SetHandlerIf(scene, object, InputEvent::MouseEnter,
               platform::Handler{owner, [this, target, section_button](const platform::Value&) {
                                   Hover(target, true, section_button);
                                 }});
  SetHandlerIf(scene, object, InputEvent::MouseLeave,
               platform::Handler{owner, [this, target, section_button](const platform::Value&) {
                                   Hover(target, false, section_button);
                                 }});
}

void CheatPanel::Hover(const std::string& object, bool on, bool section_button) {
  World& world = console_.world();
  on ? HandCursor(world) : DefaultCursor(world);
  SetNumIf(world.platform().scene(), object, Num::color_r, on ? 0.0 : (section_button ? 0.9 : 1.0));
}

void CheatPanel::BindArrow(std::string_view type, std::string_view side) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const std::string arrow = fmt::format("obj_cheater_{}_arrow_{}", type, side);
  const platform::OwnerId owner = world.platform().lifetime().Current();
  SetHandlerIf(scene, arrow, InputEvent::MouseDown,
               platform::Handler{owner, [this, type, side](const platform::Value&) {
                                   console_.MoveList(side, type);
                                 }});
  SetHandlerIf(scene, arrow, InputEvent::MouseEnter,
               platform::Handler{owner, [&world](const platform::Value&) {
                                   SetConsoleCursor(world, "CURSOR_LEFT");
                                 }});
  SetHandlerIf(
      scene, arrow, InputEvent::MouseLeave,
      platform::Handler{owner, [&world](const platform::Value&) { DefaultCursor(world); }});
}

void CheatPanel::InitButtons() {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  Bind(kClose, &CheatPanel::Close);
  for (const CommandButton& button : kCommandButtons) {
    const std::string command(button.command);
    SetHandlerIf(scene, button.object, InputEvent::MouseDown,
                 platform::Handler{world.platform().lifetime().Current(),
                                   [this, command](const platform::Value&) {
                                     console_.RunConsoleLine(command);
                                   }});
    BindHover(button.object, button.hover_part, button.hover_name);
  }
  for (std::string_view section : kSections) BindSection(section);
  SetHandlerIf(scene, "spr_cheater_console_clear", InputEvent::MouseDown,
               platform::Handler{world.platform().lifetime().Current(),
                                 [this, &scene](const platform::Value&) {
                                   scene.SetParam(kField, "text", std::string());
                                   console_.world().log().Write("ConsoleClearDown");
                                 }});
  BindHover("spr_cheater_console_clear", "console", "clear");
  SetHandlerIf(scene, "spr_cheater_progress_check_back", InputEvent::MouseDown,
               platform::Handler{world.platform().lifetime().Current(),
                                 [this](const platform::Value&) { console_.ProgressCheckDown(); }});
  BindHover("spr_cheater_progress_check_back", "progress_check", "back");
  for (std::string_view type : {"progress", "room"})
    for (std::string_view side : {"left", "right"}) BindArrow(type, side);
  SetHandlerIf(scene, kField, InputEvent::EnterKey,
               platform::Handler{world.platform().lifetime().Current(),
                                 [this](const platform::Value&) { ConsoleEnter(); }});
}

// Enter in the field commits a note being typed, or else runs the line
// through the strict command reader.
void CheatPanel::ConsoleEnter() { console_.review().TextEditingDone(); }

void CheatPanel::ButDown() {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const auto known = [](const std::string& v) { return v.empty() ? std::string("unknown") : v; };
  if (scene.Exists(kVersion)) {
    scene.SetNum(kVersion, Num::raw_text, 1.0);
    scene.SetParam(kVersion, "text",
                   fmt::format("ver: {} / {}", known(world.platform().device().VersionText()),
                               known(world.platform().config().ProjectVersion())));
  }
  fps_readout::Show(world, !fps_readout::Running(world));
  const bool in_menu = world.hubs().cmn.is_inmenunow == true;
  for (std::string_view section : kSections) {
    const std::string group = fmt::format("cheater_{}", section);
    const double shown = (!in_menu || section == "execute") ? 1.0 : 0.0;
    SetNumIf(scene, group, Num::visible, shown);
    SetNumIf(scene, group, Num::input, shown);
  }
}

void CheatPanel::ButtonDown(std::string_view section) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  for (std::string_view each : kSections) {
    const std::string list = ListOf(each);
    bool open = false;
    if (each == section) {
      open = !scene.Exists(list) || scene.GetNum(list, Num::visible) <= 0;
      SetNumIf(scene, kClose, Num::input, open ? 1.0 : 0.0);
      if (open) console_.ShowSection(each);
    }
    SetNumIf(scene, list, Num::visible, open ? 1.0 : 0.0);
    SetNumIf(scene, list, Num::input, open ? 1.0 : 0.0);
    SetNumIf(scene, ButtonOf(each), Num::color_b, open ? 0.0 : 1.0);
  }
}

void CheatPanel::Close() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  for (std::string_view section : kSections)
    if (scene.Exists(ListOf(section)) && scene.GetNum(ListOf(section), Num::visible) > 0)
      return ButtonDown(section);
}

void CheatPanel::SkipWidget(std::string_view widget) {
  World& world = console_.world();
  auto* hud = world.FindAs<HudWidget>(widget);
  platform::SceneGraph& scene = world.platform().scene();
  if (!hud || !scene.Exists(widget) || scene.GetNum(widget, Num::input) <= 0) return;
  hud->SkipClick();
}

void CheatPanel::SkipVideo() { SkipWidget("int_dialog_video"); }
void CheatPanel::SkipDialogCharacter() { SkipWidget("int_dialog_character"); }

// A debug mute over the player's own volumes, which it never writes.
void CheatPanel::SoundOnOff() {
  sound_on_ = !sound_on_;
  console_.world().platform().sound().SetDebugMute(!sound_on_);
}

void CheatPanel::ChangeMode() {
  ConsoleState& state = console_.mutable_state();
  state.is_ipad = !state.is_ipad;
  HeightChange();
}

void CheatPanel::HeightChange() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const double h = console_.state().is_ipad ? kTallHeight : kCompactHeight;
  auto set = [&scene](std::string_view object, Num n, double v) { SetNumIf(scene, object, n, v); };
  for (std::string_view section : kSections) {
    set(ButtonOf(section), Num::scale_y, h);
    set(fmt::format("cheater_{}_back", section), Num::pos_y, h);
    set(ListOf(section), Num::pos_y, h + 10.0);
  }
  for (std::string_view part : {"progress_check", "console_clear", "console_keyboard"}) {
    set(fmt::format("spr_cheater_{}", part), Num::scale_y, h);
    set(fmt::format("cheater_{}", part), Num::pos_y, -h - 10.0);
  }
  set("spr_cheater_but", Num::scale_y, h);
  set("spr_cheater_but", Num::pos_y, h);
  set("cheater_buttons", Num::pos_y, h - 10.0);
}

void CheatPanel::ControlButtons(bool mode, bool skip, bool sound) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::array<std::pair<std::string_view, bool>, 3> options = {
      {{"spr_cheater_mode_back", mode},
       {"spr_cheater_skip_back", skip},
       {"spr_cheater_sound_back", sound}}};
  for (const auto& [object, on] : options) {
    const double grey = (on ? 1.0 : 0.0) / 2.0 + 0.5;
    for (Num n : {Num::color_r, Num::color_g, Num::color_b}) SetNumIf(scene, object, n, grey);
  }
}

}  // namespace game

#endif  // HOG_CHEATS
