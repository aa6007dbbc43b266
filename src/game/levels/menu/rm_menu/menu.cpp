/*
 * Runs the main menu through the room's life-cycle calls. Init binds the entries and leaves both
 * button sides invisible; PreOpen shows them and starts the looped sounds and the gear; Open looks
 * for an unlock to announce; PreClose and Close stop the gear and the sound timer. The gear turns
 * as a chain that renews itself, a track and a timer by turns, with gear_waits_ saying which comes
 * next. The submenu opens and closes after a short delay, and sub_menu_active_ changes only when
 * that delay has passed.
 */
#include "game/levels/menu/rm_menu/menu.h"

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_startup.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game::menu {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kVersionText = "txt_menu_sub_menu_version_txt";
constexpr std::string_view kInfoText = "txt_menu_sub_menu_info_txt";
constexpr std::string_view kProfileText = "txt_menu_button_profile";
constexpr std::string_view kPerformanceEvent = "update_performance_mode_menu";
constexpr std::string_view kPerformanceTimer = "tmr_menu_performance";
constexpr std::string_view kSoundTimer = "tmr_menu_sound";
constexpr std::string_view kSides[] = {"menu_objects_right", "menu_objects_left"};
constexpr std::string_view kHeavyGroups[] = {"obj_menu_anims", "menu_objects_logo"};

void SetText(World& world, std::string_view object, const std::string& text) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::raw_text, 1);
  scene.SetParam(object, "text", text);
}

std::string Text(World& world, std::string_view id) { return world.platform().strings().Text(id); }

}  // namespace

void MainMenuRoom::Loaded() {
  DefineOperation("openGearSubMenu", [this](const Value&) { openGearSubMenu(); });
  DefineOperation("closeGearSubMenu", [this](const Value&) { closeGearSubMenu(); });
  DefineOperation("GDPRDeleteData", [this](const Value&) { GDPRDeleteData(); });
  DefineOperation("SetProfileText",
                  [this](const Value& args) { SetProfileText(dialogs::TextArg(args, 0)); });
  DefineKeptHandlers();
}

bool MainMenuRoom::Init() {
  World& w = world();
  w.platform().bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                               [](const Value&) {});  // the scene data places every object
  // The switch lives in the string table: the text "1" turns it on, an empty or different text
  // leaves it off.
  more_games_ = Text(w, "is_more_games_enabled") == "1";
  w.record().moregameIsOpen = true;
  BindEntries();
  HideSubMenu();
  SetSubMenuTexts();
  sneak_next_val_ = 0;
  // PreOpen raises the alpha again; until then the sides stay invisible although their entries are
  // already bound.
  for (std::string_view side : kSides) MenuActions(w).SetNum(side, Num::alp, 0);
  if (MenuActions(w).FirstPlay()) {
    MenuActions(w).SetNum("menu_but_strguide", Num::visible, 0);
    MenuActions(w).SetNum("menu_but_strguide", Num::input, 0);
  }
  if (MenuActions(w).OnPhoneSystem()) MenuActions(w).ShowGroup("menu_but_quit", false);
  RegisterPerformanceHandler();
  return true;
}

void MainMenuRoom::SetSubMenuTexts() {
  World& w = world();
  const std::string version = w.platform().config().ProjectVersion();
  SetText(w, kVersionText, Text(w, "txt_sub_menu_version") + version);
  // The pieces are joined with nothing between them, so the spaces around the title have to be in
  // the strings.
  SetText(
      w, kInfoText,
      Text(w, "txt_sub_menu_info_1") + Text(w, "window_title_ce") + Text(w, "txt_sub_menu_info_2"));
}

void MainMenuRoom::HideSubMenu() { MenuActions(world()).ShowGroup(kSubMenu, false, true); }

void MainMenuRoom::RegisterPerformanceHandler() {
  MenuActions(world()).SubscribePerformanceAnims(
      {.event = std::string(kPerformanceEvent),
       .objects = {std::begin(kHeavyGroups), std::end(kHeavyGroups)},
       .owner = std::string(kName)});
}

bool MainMenuRoom::PreOpen() {
  World& w = world();
  MenuActions(w).ShowGroup("menu_ce_buttons_left", true);
  MenuActions(w).ShowGroup("menu_ce_buttons_right", true);
  MenuActions(w).SetNum("spr_menu_logo_ce", Num::visible, 1);
  MenuActions(w).SetNum("menu_but_quit", Num::pos_x, 128);
  MenuActions(w).SetNum("menu_but_quit", Num::pos_y, 551);
  const platform::ProfileStore::Current current = w.platform().profiles().GetCurrent();
  // Without a current profile in state Ok the name is emptied, so that no earlier name stays on
  // the button.
  SetProfileText(current.state == platform::ProfileStore::CurrentState::Ok ? current.name : "");
  MenuActions(w).PlayLooped("env", "audio/aud_main_menu_env");
  MenuActions(w).PlayLooped("mus", "audio/aud_main_theme_mus");
  for (std::string_view side : kSides) {
    MenuActions(w).SetNum(side, Num::alp, 1);
    MenuActions(w).SetNum(side, Num::input, 1);
  }
  HideSubMenu();
  // PreClose may have broken the chain in either half; false makes it start with a turn, not a
  // rest.
  gear_waits_ = false;
  gearOverAngle();
  if (MenuActions(w).OnPlatform("android")) dialogs::SetPerformanceMode(w, 1);
  if (MenuActions(w).OnPlatform("ios"))
    MenuActions(w).StartTimer(kPerformanceTimer, kName, 0.5, [&w] {
      w.platform().bridge().Call(platform::startup_calls::kPerformanceWarning, Value::object());
    });
  // Raises the event that Init registered the heavy groups for, so their state is brought up to
  // date on each opening.
  MenuActions(w).Call(std::string(kPerformanceEvent));
  return true;
}

bool MainMenuRoom::Open() {
  MenuActions(world()).Choose(MenuActions::MenuChoice::CheckStart);
  AnnounceUnlock();
  return true;
}

bool MainMenuRoom::PreClose() {
  platform::Platform& p = world().platform();
  // Either the track or the timer is pending, depending on the half the chain is in, so both are
  // stopped; one left running would call gearOverAngle again and keep the chain alive.
  if (p.scene().Exists(kGear)) p.tracks().Stop(kGear, platform::TrackTarget::Of(Num::ang));
  if (p.scene().Exists(kGearTimer)) p.timers().Stop(kGearTimer);
  return true;
}

bool MainMenuRoom::Close() {
  platform::Platform& p = world().platform();
  if (p.scene().Exists(kSoundTimer)) {
    p.timers().Stop(kSoundTimer);
    p.timers().SetCallback(kSoundTimer, {});
  }
  return true;
}

void MainMenuRoom::SetProfileText(const std::string& name) { SetText(world(), kProfileText, name); }

// Turns an eighth in 1 s, rests 0.5 s, and again, until PreClose breaks the chain.
void MainMenuRoom::gearOverAngle() {
  World& w = world();
  platform::SceneGraph& scene = w.platform().scene();
  // Starting from the present angle lets each turn carry on where the last one stopped. The angle
  // is in radians and is not wrapped: it grows by 0.785 per turn, to about 6.28 after eight.
  const double angle = scene.Exists(kGear) ? scene.GetNum(kGear, Num::ang) : 0.0;
  // The flag is set when a turn starts, so the turn's end comes back here and rests; the timer
  // then clears it and calls again for the next turn. One round takes 1.5 s.
  if (gear_waits_) {
    MenuActions(w).StartTimer(kGearTimer, kName, kGearRest, [this] {
      gear_waits_ = false;
      gearOverAngle();
    });
    return;
  }
  gear_waits_ = true;
  MenuActions(w).Animate(kGear, Num::ang, {{0.0, angle}, {1.0, angle + kGearTurn}},
                         [this] { gearOverAngle(); });
}

void MainMenuRoom::openGearSubMenu() {
  World& w = world();
  MenuActions(w).Sound(std::string(kDoorClick));
  ButMouseEnter("gear");
  // SubMenuActive() still answers false during the delay. The leave below pairs with the enter
  // above; without it the gear button would stay in its entered state.
  MenuActions(w).TapDownThen(kSubMenuDelay, [this, &w] {
    sub_menu_active_ = true;
    SetText(w, kVersionText,
            Text(w, "txt_sub_menu_version") + w.platform().config().ProjectVersion());
    MenuActions(w).SetNum(kVersionText, Num::visible, 1);
    MenuActions(w).ShowGroup(kSubMenu, true, true);
    ButMouseLeave("gear");
  });
}

void MainMenuRoom::closeGearSubMenu() {
  World& w = world();
  MenuActions(w).Sound(std::string(kDoorClick));
  ButMouseEnter("close_gear");
  // The submenu counts as active until the delay is over; the flag falls in the same step that
  // hides the group.
  MenuActions(w).TapDownThen(kSubMenuDelay, [this, &w] {
    sub_menu_active_ = false;
    HideSubMenu();
    ButMouseLeave("close_gear");
  });
}

void MainMenuRoom::GDPRDeleteData() {
  const MenuActions act(world());
  act.StopAmbience();
  act.StopAllMusic();
}

}  // namespace game::menu
