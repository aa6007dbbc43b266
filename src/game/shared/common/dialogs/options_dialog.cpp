/*
 * Edits sound, screen, cursor and effects settings, each applied as soon as its control is used;
 * Close then saves them together with the profiles. Open and Close form a pair: what Open pauses
 * or hides for a running level or video, Close brings back. Slider events all end in ScrollSet,
 * which keeps knob, percent text and setting in step, and GetSlideType decides which slider names
 * are known. Check boxes go through CheckDown, which redraws the light from the stored setting.
 */
#include "game/shared/common/dialogs/options_dialog.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/toggle_screen.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/common/rules_hooks.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

// PlaceSliders dereferences GetSlideType for the volume sliders without a test, so a name added
// here needs a branch there.
constexpr const char* kSliders[] = {"sfx", "env", "mus", "voc", "gamma"};
constexpr const char* kHudWidgets[] = {"int_button_hint", "int_button_skip", "int_achievements",
                                       "int_button_collectibles2", "int_button_collectibles"};
constexpr std::string_view kCredits = "dialog_options_button_credits";
constexpr std::string_view kGameModeButton = "dialog_options_button_gamemode";

// Rounds down: a knob at three eighths of the width is 37.5 and shows as 37%.
std::string Percent(double x) {
  return fmt::format("{}%", static_cast<int>(std::floor(x * 100.0 / DialogSlider::kWidth)));
}

std::string TestSound(const std::string& slider) { return "levels/common/ad_temp_" + slider; }

}  // namespace

// Translates a slider's name into its settings channel. The empty result for an unknown name is
// what the scroll methods use to ignore it.
std::optional<std::string> OptionsDialog::GetSlideType(const std::string& slider) {
  if (slider == "mus") return "soundtrack";
  if (slider == "env") return "env";
  if (slider == "sfx") return "sfx";
  if (slider == "voc") return "voice";
  if (slider == "gamma") return "gamma";
  return std::nullopt;
}

DialogHandler OptionsDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& sender, platform::Vec2) { Open(sender); };
  h.Close = [this] { Close(""); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string& param) {
    ButtonMouseDown(button, param);
  };
  return h;
}

void OptionsDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "check") {
    CheckDown(param);
  } else if (button == "gamemode") {
    GameMode();
  } else if (button == "credits") {
    world_.hubs().common.MenuCredits();
    // Closes the dialog as if "right" had been pressed, going through the hub instead of calling
    // Close directly.
    world_.hubs().common.DialogButtonMouseDown(std::string(kName), "right", "");
  } else {
    Close(button);
  }
}

void OptionsDialog::Open(const std::string& sender) {
  Hubs& hubs = world_.hubs();
  SetVersionLine();
  const std::vector<std::string>& types = hubs.cmn.gamemode_types;
  const int mode = world_.record().gamemode;
  const std::string mode_name = mode >= 0 && mode < static_cast<int>(types.size())
                                    ? types[static_cast<std::size_t>(mode)]
                                    : "";
  world_.platform().scene().SetParam("txt_dialog_options_button_gamemode_mode", "text",
                                     Value("str_dialog_" + mode_name));
  // GameModeDialog::Close names this sender when it refreshes the options after a new mode was
  // applied. The dialog is already open then, so the mode's caption is renewed while buttons,
  // sliders and checks stay, and the level is not paused again.
  if (sender != "gamemode") {
    // Only the game's own caller pauses it and offers the menu.
    const Value buttons = {{"menu", {false, true, false}},
                           {"game", {true, false, true}},
                           {std::string(dialogs::kDefaultButtons), {false, true, false}}};
    hubs.common.DialogButtonsSet(std::string(kName), buttons, sender);
    PlaceSliders();
    CheckSet({"fullscreen", "widescreen", "cursor", "perfmode"});
    if (sender == "game") {
      SetHudWidgets(false);
      world_.platform().PauseLevel();
    }
  }
  // Matched by Scale(1) in Close.
  Scale(0);
  dialogs::SetSwitches(world_, kGameModeButton, true);
  // With a video playing, the credits button is taken away and the video and all sound are paused;
  // Close looks for the video again to resume them.
  if (const auto video = PlayingVideo()) {
    CreditsButton(false);
    world_.platform().videos().Pause(*video);
    world_.platform().sound().PauseAll();
  } else {
    CreditsButton(true);
  }
}

// On devices the line is project version, space, build, so "2.1" and "7" give "2.1 7"; elsewhere
// it is the platform's version text, a slash and the project version. A missing project or a build
// answer that is not a string leaves its part blank.
void OptionsDialog::SetVersionLine() {
  platform::Platform& platform = world_.platform();
  const ProfileRecord& record = world_.record();
  const std::string project = record.project ? record.project->version : std::string();
  std::string line;
  if (world_.hubs().port.inDevices() == 1) {
    const Value build = platform.bridge().Call("getBuildVersion", Value::object());
    line = project + " " + (build.is_string() ? build.get<std::string>() : std::string());
  } else {
    line = platform.device().VersionText() + "/" + project;
  }
  platform.scene().SetParam("txt_dialog_options_info", "text", Value(line));
  platform.scene().SetNum("txt_dialog_options_info", Num::visible, 1);
}

void OptionsDialog::PlaceSliders() {
  const platform::SettingsStore& settings = world_.platform().settings();
  for (const char* slider : kSliders) {
    const std::string name = slider;
    // Gamma runs from 0.5 to 1.5 along the track, so 1.0 puts the knob in the middle and shows
    // 50%. Volumes run from 0 to 1 and use the width directly.
    const double x = name == "gamma" ? (settings.Gamma() - 0.5) * DialogSlider::kWidth
                                     : settings.Volume(*GetSlideType(name)) * DialogSlider::kWidth;
    slider_.Place(name, x);
    world_.platform().scene().SetParam("txt_dialog_options_" + name + "_percent", "text",
                                       Value(Percent(x)));
  }
}

void OptionsDialog::SetHudWidgets(bool active) {
  platform::SceneGraph& scene = world_.platform().scene();
  // Widgets that are not in the scene are passed over, so one list serves every room.
  for (const char* widget : kHudWidgets)
    if (scene.Exists(widget)) scene.SetNum(widget, Num::active, active ? 1 : 0);
}

void OptionsDialog::CreditsButton(bool shown) {
  dialogs::SetSwitches(world_, kCredits, shown);
  world_.platform().scene().SetNum(kCredits, Num::alp, shown ? 1 : 0);
}

// Empty both when the widget is absent and when it has no active video.
std::optional<std::string> OptionsDialog::PlayingVideo() const {
  const auto* video = world_.FindAs<DialogVideoWidget>("int_dialog_video");
  return video ? video->GetDialogVideoActive() : std::nullopt;
}

void OptionsDialog::Scale(int enable) {
  auto* rules = world_.FindAs<RulesHooks>("common_impl");
  // A missing rules module and a Scale that returns false are treated alike: the call is logged as
  // skipped and the dialog goes on.
  if (!rules || !rules->Scale(enable, std::nullopt))
    NeighbourCalls(world_, "dialog.options").Skipped("common_impl.Scale");
}

// Saves first, whatever button was pressed, and a failed save is logged without keeping the dialog
// open. After that "left" leaves for the menu and "right" goes back to the level; any other value,
// such as the menu's "center", does neither.
void OptionsDialog::Close(const std::string& button) {
  platform::Platform& platform = world_.platform();
  Hubs& hubs = world_.hubs();
  if (!hubs.common.SaveAll()) world_.log().Write("dialog.options: profiles not saved");
  if (!platform.settings().Save()) world_.log().Write("dialog.options: settings not saved");
  hubs.common.UpdatePerformanceMode();
  dialogs::Hide(world_, std::string(kName));
  const auto* rooms = world_.FindAs<RoomModule>(RoomModule::kName);
  const std::string room = rooms ? rooms->GetCurrent() : std::string();
  if (hubs.port.inDevices() == 1 && room == "rm_menu")
    platform.bridge().Call("advertManagement", Value{{"value", 1}});
  hubs.common.SetMultiTouch(room);
  if (button == "left") {
    hubs.common.ApplicationClose();
    dialogs::SetCursor(world_, "CURSOR_DEFAULT");
    hubs.common.LevelSwitch("menu", std::string("game"));
  } else if (button == "right") {
    SetHudWidgets(true);
    platform.ResumeLevel();
  }
  Scale(1);
  if (const auto video = PlayingVideo()) {
    platform.videos().Resume(*video);
    platform.sound().ResumeAll();
    // With a video the level is resumed whichever button closed the dialog.
    platform.ResumeLevel();
  }
}

bool OptionsDialog::SettingOn(const std::string& name) const {
  const platform::SettingsStore& settings = world_.platform().settings();
  if (name == "fullscreen") return settings.Fullscreen();
  if (name == "widescreen") return settings.Widescreen();
  if (name == "cursor") return settings.SystemCursor();
  if (name == "perfmode") return settings.PerformanceMode() != 0;
  return false;
}

// Cursor and effects are lit while the setting is off.
static double LightFor(const std::string& name, bool on) {
  // The light is an exclusive or of the two values: "fullscreen" on gives 1.0, "cursor" on gives
  // 0.0 and "perfmode" off gives 1.0.
  const bool inverted = name == "cursor" || name == "perfmode";
  return (on != inverted) ? 1.0 : 0.0;
}

double OptionsDialog::LightOf(const std::string& name) const {
  return LightFor(name, SettingOn(name));
}

void OptionsDialog::CheckSet(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    world_.platform().scene().SetNum("spr_dialog_options_" + name + "_check_light", Num::alp,
                                     LightOf(name));
}

void OptionsDialog::CheckDown(const std::string& name) {
  platform::Platform& platform = world_.platform();
  // Unknown names are turned away here, so the last branch below can take "cursor" for granted and
  // is_changed gets no stray entries.
  if (name != "fullscreen" && name != "widescreen" && name != "cursor" && name != "perfmode") {
    world_.log().Write(fmt::format("dialog.options: no check box '{}'", name));
    return;
  }
  // Stands just while the change is being made: code that runs inside the calls below can see it
  // through toggle_, and it is erased afterwards.
  toggle_.is_changed[name] = true;
  if (name == "perfmode") {
    // Any mode other than 0 goes to 0, and 0 goes to 1.
    dialogs::SetPerformanceMode(world_, platform.settings().PerformanceMode() == 0 ? 1 : 0);
    world_.hubs().common.FpsCheck(true);
  } else if (name == "fullscreen") {
    platform.SetFullscreen(!platform.settings().Fullscreen());
  } else if (name == "widescreen") {
    platform.SetWidescreen(!platform.settings().Widescreen());
  } else {
    // The setting and the live cursor are separate, so both are written with the same value.
    const bool system = !platform.settings().SystemCursor();
    platform.settings().SetSystemCursor(system);
    platform.cursors().SetSystemMode(system);
  }
  toggle_.is_changed.erase(name);
  // Read back from the settings after the change, so the light shows what was stored, not what was
  // asked for.
  platform.scene().SetNum("spr_dialog_options_" + name + "_check_light", Num::alp, LightOf(name));
}

void OptionsDialog::ScrollDown(const std::string& slider) {
  if (GetSlideType(slider)) ScrollSet(slider, slider_.Down(slider));
}

void OptionsDialog::ScrollDrag(const std::string& slider) {
  if (!GetSlideType(slider)) return;
  ScrollSet(slider, slider_.Drag(slider));
  // The test sound starts with the first drag; pressing the slider without moving it stays silent.
  ScrollPlaySound(slider);
}

void OptionsDialog::ScrollDrop(const std::string& slider) {
  if (!GetSlideType(slider)) return;
  ScrollSet(slider, slider_.Drop(slider));
  ScrollStopSound(slider);
}

// Inverse of PlaceSliders: x at a quarter of the width gives a gamma of 0.75 or a volume of 0.25.
void OptionsDialog::ScrollSet(const std::string& slider, double x) {
  const std::optional<std::string> channel = GetSlideType(slider);
  if (!channel) return;
  platform::Platform& platform = world_.platform();
  platform.scene().SetParam("txt_dialog_options_" + slider + "_percent", "text", Value(Percent(x)));
  slider_.SetKnob(slider, x);
  if (slider == "gamma") {
    platform.settings().SetGamma(x / DialogSlider::kWidth + 0.5);
    return;
  }
  platform.settings().SetVolume(*channel, x / DialogSlider::kWidth);
  // Takes the volume back from the settings, so the sound plays at the stored value.
  platform.sound().SetVolume(*channel, platform.settings().Volume(*channel));
}

void OptionsDialog::ScrollPlaySound(const std::string& slider) {
  // Drag events repeat, so the flag lets the looping sound start once per drag. Gamma has no
  // sound, and a slider not yet in the map starts as false.
  if (slider == "gamma" || !GetSlideType(slider) || is_slider_startplay_[slider]) return;
  world_.hubs().common_impl.PlayAudio(slider, TestSound(slider), {.loop = 1, .fade_in = 0.0});
  is_slider_startplay_[slider] = true;
}

void OptionsDialog::ScrollStopSound(const std::string& slider) {
  if (slider == "gamma" || !GetSlideType(slider)) return;
  // Cleared so that the next drag can start the sound again; this also runs after a press without
  // a drag.
  is_slider_startplay_[slider] = false;
  world_.hubs().common_impl.StopAudio(slider, TestSound(slider), std::nullopt);
}

// The "options" variant offers apply and cancel; applying comes back to this dialog as a refresh
// with the sender "gamemode".
void OptionsDialog::GameMode() { dialogs::Show(world_, "gamemode", std::string("options"), true); }

}  // namespace game
