// The main menu's entries: their bindings, the desktop buttons' click and
// hover, and the phone entries' pressed look.
#include <array>
#include <functional>
#include <vector>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/rm_menu/menu.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widgets/hud_core/focus_fade.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_startup.h"
#include "platform/platform.h"

namespace game::menu {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

// Played by each desktop button and by the profile and quit entries; several of the other entries
// use the door click instead.
constexpr std::string_view kMenuClick = "audio/aud_click_menu";
constexpr std::string_view kDoorClick = MainMenuRoom::kDoorClick;
constexpr std::string_view kHoverSound = "audio/aud_guidance";
constexpr std::string_view kBatVideo = "vid_menu_bat";
constexpr std::string_view kSequelButton = "menu_but_sequel";
constexpr std::string_view kSneakTimer = "tmr_menu_sneakpeak";
// Scale given to a hovered or pressed phone entry; leaving it sets the scale back to exactly 1.0.
constexpr double kPressedScale = 1.1;

// A desktop button: its click name and its focus name.
struct DesktopEntry {
  // The three names are independent: the scene object takes the handlers, click is compared in
  // ButtonClick, and focus is spliced into the highlight names by ButtonMouseEnter and
  // ButtonMouseLeave.
  std::string_view object;
  std::string_view click;
  std::string_view focus;
};
// Each click name has to match a comparison in ButtonClick letter for letter, capitals included;
// an unmatched name would only play the sound and briefly take the lock. The object need not
// resemble the other two names: "menu_but_change" clicks as "Profile" and highlights as "profile".
constexpr std::array<DesktopEntry, 6> kDesktopEntries = {{
    {"obj_menu_but_play", "Play", "play"},
    {"obj_menu_but_options", "Options", "options"},
    {"obj_menu_but_quit", "Quit", "quit"},
    {"obj_menu_but_strguide", "Strguide", "strguide"},
    {"menu_but_change", "Profile", "profile"},
    {"obj_menu_but_moregames", "MoreGames", "moregames"},
}};

// Both axes get the same factor, so the picture keeps its proportions. An object absent from the
// scene is skipped, which lets callers pass names built from an entry name.
void Scale(World& world, const std::string& object, double scale) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::scale_x, scale);
  scene.SetNum(object, Num::scale_y, scale);
}

void Analytics(World& world, std::string_view event) {
  world.platform().bridge().Call("analyticsEvent", Value{{"event", std::string(event)}});
}

// Only a numeric answer equal to 1 counts as yes. A null, a string or a JSON true is not a number
// and reads as no.
bool BridgeFlag(World& world, std::string_view call) {
  const Value answer = world.platform().bridge().Call(call, Value::object());
  return answer.is_number() && answer.get<double>() == 1.0;
}

// A configured address; none (with a trace line) when the table lacks it.
std::optional<std::string> ConfiguredUrl(World& world, std::string_view table,
                                         std::string_view key) {
  // The table pointer may be null and the value may be something other than an object, so both are
  // checked before the key is looked up. A key holding a non-string falls through to the trace
  // line just like a missing one.
  const Value* t = world.platform().config().Table(table);
  if (t && t->is_object()) {
    const auto k = t->find(key);
    if (k != t->end() && k->is_string()) return k->get<std::string>();
  }
  world.log().Write("rm_menu: no address '" + std::string(key) + "' in '" + std::string(table) +
                    "'; nothing opened");
  return std::nullopt;
}

void OpenUrl(World& world, const std::string& url) {
  world.platform().bridge().Call(platform::startup_calls::kOpenUrl, Value{{"url", url}});
}

}  // namespace

// Binds the desktop column first, then the phone entries, and finishes by setting which of the two
// more-games entries shows. The handlers capture the room or its world and run long after this
// call has returned.
void MainMenuRoom::BindEntries() {
  World& w = world();
  for (const DesktopEntry& e : kDesktopEntries) {
    // ButtonClick takes a std::string, so the view is turned into one once here and owned by the
    // handler.
    SetObjectHandler(w, e.object, InputEvent::MouseDown,
                     [this, click = std::string(e.click)] { ButtonClick(click); });
    BindHover(e.object, e.focus);
  }
  using Choice = MenuActions::MenuChoice;
  World* pw = &w;
  // Builds a handler for entries that need nothing but a menu choice. The world pointer and the
  // choice are captured by value because the returned handler outlives this function's locals.
  const auto choose = [pw](Choice choice) {
    return [pw, choice] { MenuActions(*pw).Choose(choice); };
  };
  // The sequel entry goes through the named operation "SneakPeakDown", so its press reaches code
  // only once DefineKeptHandlers has defined that name. The other entries call their code
  // directly.
  const std::vector<std::pair<std::string_view, ContentActions::End>> clicks = {
      {"obj_menu_but_extra", [this] { ExtraDown(); }},
      {"menu_button_moregames", [this] { MoreGamesDown(); }},
      {"menu_but_options",
       [&w] {
         MenuActions(w).Sound(std::string(kDoorClick));
         MenuActions(w).Choose(Choice::Options);
       }},
      {"menu_but_my_profile",
       [&w] {
         MenuActions(w).Sound(std::string(kMenuClick));
         MenuActions(w).Choose(Choice::Profile);
       }},
      {"menu_but_credits", choose(Choice::Credits)},
      {"menu_but_personaldata",
       [&w] {
         MenuActions(w).Sound(std::string(kDoorClick));
         // This dialog is not one of the menu choices: it is requested over the bridge as a window
         // command with three arguments.
         w.platform().bridge().Call(platform::NativeBridge::kPortWindow,
                                    Value{{"args", {"dialog", "show", "personaldata"}}});
       }},
      {"menu_but_support", choose(Choice::Support)},
      {"menu_but_terms", choose(Choice::Terms)},
      {"menu_but_privacy", choose(Choice::Policy)},
      {"menu_but_gear", [this] { openGearSubMenu(); }},
      {"spr_menu_but_back_button", [this] { closeGearSubMenu(); }},
      {"menu_button_fb", [this] { FacebookDown(); }},
      {kSequelButton, [this] { CallOperation("SneakPeakDown"); }},
  };
  for (const auto& [object, click] : clicks)
    SetObjectHandler(w, object, InputEvent::MouseDown, click);
  // The only phone entry bound here that also reacts to the pointer entering and leaving; the rest
  // of the list has just a press.
  SetObjectHandler(w, "menu_button_moregames", InputEvent::MouseEnter,
                   [this] { ButMouseEnter("moregames"); });
  SetObjectHandler(w, "menu_button_moregames", InputEvent::MouseLeave,
                   [this] { ButMouseLeave("moregames"); });
  MenuActions(w).ShowGroup("menu_button_fb", true);
  // Comes last so that the visibility of both more-games entries follows more_games_ from the
  // moment they are bound.
  ApplyMoreGames();
}

// The focus name is copied into both handlers, since a view parameter must not be relied on after
// the call. Only the "play" entry reports its hover, and only on entering.
void MainMenuRoom::BindHover(std::string_view object, std::string_view focus) {
  World& w = world();
  const std::string name(focus);
  SetObjectHandler(w, object, InputEvent::MouseEnter, [this, name] {
    if (name == "play") Analytics(world(), "menu_play_hover");
    ButtonMouseEnter(name);
  });
  SetObjectHandler(w, object, InputEvent::MouseLeave, [this, name] { ButtonMouseLeave(name); });
}

// Brings both more-games entries in line with more_games_ and can be called again whenever that
// flag changes. With the flag on, a desktop shows the column button and hides the corner group;
// with it off, both are hidden on either system.
void MainMenuRoom::ApplyMoreGames() {
  World& w = world();
  const double on = more_games_ ? 1.0 : 0.0;
  // Visibility and input take the same value, so a hidden button does not keep taking presses.
  MenuActions(w).SetNum("obj_menu_but_moregames", Num::visible, on);
  MenuActions(w).SetNum("obj_menu_but_moregames", Num::input, on);
  // The corner entry belongs to the phone layout: a desktop has the column's.
  MenuActions(w).ShowGroup("menu_button_moregames", more_games_ && MenuActions(w).OnPhoneSystem());
}

// Runs one desktop button by its click name from kDesktopEntries. The guide and the more-games
// travel return before the input lock is touched; the remaining names pass through it, and every
// path that takes the lock also releases it.
void MainMenuRoom::ButtonClick(const std::string& name) {
  World& w = world();
  const MenuActions act(w);
  using Choice = MenuActions::MenuChoice;
  act.Sound(std::string(kMenuClick));
  if (name == "Strguide") {
    act.GuideButtonClick();
    act.ShowStrategyGuide();
    return;
  }
  if (name == "MoreGames") {
    act.Travel("rm_moregames");
    return;
  }
  // Matters for "Play", where the lock has to hold while the video runs so that no second button
  // can be pressed under it.
  act.Lock(true);
  if (name == "Play") {
    MenuActions(w).Sound("audio/aud_boo_bats");
    // The video object is made visible before playback starts; the callback hides it again at the
    // end.
    MenuActions(w).SetNum(kBatVideo, Num::visible, 1);
    // Captures the world and builds fresh MenuActions, because the local act is gone by the time
    // the video ends. The lock is released before Choose, so the chosen step starts with input
    // free.
    const bool played = w.platform().videos().Play(kBatVideo, [&w] {
      MenuActions(w).SetNum(kBatVideo, Num::visible, 0);
      MenuActions(w).Lock(false);
      MenuActions(w).Choose(Choice::Play);
    });
    // Once playback has started, the callback owns the unlock and the choice. Going on from here
    // would unlock too early and choose Play twice.
    if (played) return;
    act.Lock(false);  // no video: the step goes on at once
    act.Choose(Choice::Play);
    return;
  }
  // The remaining choices have nothing to wait for, so the lock is given back before they run. At
  // most one of the three comparisons matches.
  act.Lock(false);
  if (name == "Options") act.Choose(Choice::Options);
  if (name == "Quit") act.Choose(Choice::Quit);
  if (name == "Profile") act.Choose(Choice::Profile);
}

// Each highlight is addressed under two prefixes: for "quit" the fades go to
// "spr_menu_but_quit_focus" and "anm_menu_but_quit_focus".
void MainMenuRoom::ButtonMouseEnter(const std::string& name) {
  World& w = world();
  MenuActions(w).Sound(std::string(kHoverSound));
  dialogs::SetCursor(w, "CURSOR_HAND");
  FocusFadeTo(w.platform(), "spr_menu_but_" + name + "_focus", 1.0);
  FocusFadeTo(w.platform(), "anm_menu_but_" + name + "_focus", 1.0);
}

// Undoes the cursor and both fades of ButtonMouseEnter; leaving makes no sound.
void MainMenuRoom::ButtonMouseLeave(const std::string& name) {
  World& w = world();
  dialogs::SetCursor(w, "CURSOR_DEFAULT");
  FocusFadeTo(w.platform(), "spr_menu_but_" + name + "_focus", 0.0);
  FocusFadeTo(w.platform(), "anm_menu_but_" + name + "_focus", 0.0);
}

// Gives a phone entry its pressed look. "play" and "extra" borrow the desktop highlight,
// "close_gear" names an object outside the usual pattern, and any other name is scaled, so
// "moregames" takes "menu_but_moregames" to 1.1.
void MainMenuRoom::ButMouseEnter(const std::string& name) {
  if (name == "close_gear") return Scale(world(), "spr_menu_but_back_button", kPressedScale);
  if (name == "play" || name == "extra") {
    // This path bypasses the handler made in BindHover, so the hover event has to be reported here
    // as well. PlayDown comes through here too, which means a press also sends it.
    if (name == "play") Analytics(world(), "menu_play_hover");
    return ButtonMouseEnter(name);
  }
  Scale(world(), "menu_but_" + name, kPressedScale);
}

// Has to branch on the same names as ButMouseEnter, or an entry would keep its highlight or its
// enlarged scale.
void MainMenuRoom::ButMouseLeave(const std::string& name) {
  if (name == "close_gear") return Scale(world(), "spr_menu_but_back_button", 1.0);
  if (name == "play" || name == "extra") return ButtonMouseLeave(name);
  Scale(world(), "menu_but_" + name, 1.0);
}

// Shows the pressed look at once and leaves the choice to the delayed step. That step restores the
// look before choosing, so the entry is back at rest when the next screen is opened.
void MainMenuRoom::ExtraDown() {
  World& w = world();
  ButMouseEnter("extra");
  MenuActions(w).Sound(std::string(kDoorClick));
  MenuActions(w).TapDownThen(kSubMenuDelay, [this, &w] {
    ButMouseLeave("extra");
    MenuActions(w).Choose(MenuActions::MenuChoice::Extra);
  });
}

// Switched off by design: Init opens the flag, so a press only clicks and reports.
void MainMenuRoom::MoreGamesDown() {
  World& w = world();
  MenuActions(w).Sound(std::string(kDoorClick));
  Analytics(w, "menu_moregames");
  // An absent flag counts as closed, so only a stored true stops the press here, after the sound
  // and the event.
  if (w.record().moregameIsOpen.value_or(false)) return;
  if (MenuActions(w).OnPlatform("pc")) {
    static constexpr std::array<std::string_view, 3> kStores = {"appstore", "google_play",
                                                                "amazon"};
    // The bounds 0 and 2 are the first and last index of kStores, so a change to the number of
    // stores needs a matching upper bound.
    const std::size_t pick = static_cast<std::size_t>(w.platform().random().Int(0, 2));
    const std::optional<std::string> url = ConfiguredUrl(w, "moregames_url.premium", kStores[pick]);
    if (url) OpenUrl(w, *url);
  }
  // Reached on every platform, including "pc" after a store page was opened or its address was not
  // found.
  w.platform().bridge().Call(platform::startup_calls::kMoreGames, Value::object());
}

// Without a configured address the press still clicks and reports, and ConfiguredUrl leaves the
// trace line.
void MainMenuRoom::FacebookDown() {
  World& w = world();
  MenuActions(w).ToolkitSfx("reserved/aud_click_menu");
  Analytics(w, "menu_facebook");
  if (const std::optional<std::string> url = ConfiguredUrl(w, "facebook", "group"))
    OpenUrl(w, *url);
}

// The phone counterpart of the "Play" branch in ButtonClick: it waits for kSubMenuDelay instead of
// playing the bat video, then makes the same choice.
void MainMenuRoom::PlayDown() {
  World& w = world();
  MenuActions(w).Sound(std::string(kDoorClick));
  ButMouseEnter("play");
  MenuActions(w).TapDownThen(kSubMenuDelay, [this, &w] {
    ButMouseLeave("play");
    MenuActions(w).Choose(MenuActions::MenuChoice::Play);
  });
}

// Keeps the sequel button in step with the bridge by starting its own timer again on each pass.
// While offline the button is hidden but the checks go on, so it appears once a later pass finds a
// connection.
void MainMenuRoom::SneakpeakTimer() {
  World& w = world();
  // A rated game hides the whole group and returns without a new timer, which ends the checks.
  if (BridgeFlag(w, platform::startup_calls::kIsRated)) {
    MenuActions(w).ShowGroup(kSequelButton, false);
    return;
  }
  const double online = BridgeFlag(w, platform::startup_calls::kIsOnline) ? 1.0 : 0.0;
  MenuActions(w).SetNum(kSequelButton, Num::visible, online);
  MenuActions(w).SetNum(kSequelButton, Num::input, online);
  MenuActions(w).StartTimer(kSneakTimer, kName, 0.5, [this] { SneakpeakTimer(); });
}

// The handlers the room keeps beside the bound entries.
void MainMenuRoom::DefineKeptHandlers() {
  // These operations are reached by name and ignore their argument. PlayDown and SneakpeakTimer
  // forward to methods, while the short ones are written out in place.
  DefineOperation("PlayDown", [this](const Value&) { PlayDown(); });
  DefineOperation("QuitDown", [this](const Value&) {
    MenuActions(world()).Sound(std::string(kMenuClick));
    MenuActions(world()).Choose(MenuActions::MenuChoice::Quit);
  });
  DefineOperation("StrGuideDown", [this](const Value&) {
    MenuActions(world()).Sound("audio/aud_click_menu_opennotebook");
    MenuActions(world()).ShowStrategyGuide();
  });
  DefineOperation("SneakPeakDown", [this](const Value&) {
    MenuActions(world()).Sound(std::string(kDoorClick));
    MenuActions(world()).Choose(MenuActions::MenuChoice::SneakPeek);
  });
  DefineOperation("ForumDown", [this](const Value&) {
    MenuActions(world()).Sound(std::string(kDoorClick));
    world().platform().bridge().Call(platform::startup_calls::kOpenForum, Value::object());
  });
  DefineOperation("CrossPromoDown", [this](const Value&) {
    MenuActions(world()).Sound(std::string(kDoorClick));
    if (auto url = ConfiguredUrl(world(), "zel_crosspromo", "playmenu")) OpenUrl(world(), *url);
  });
  // Lets the check be started by name; after that it renews itself.
  DefineOperation("SneakpeakTimer", [this](const Value&) { SneakpeakTimer(); });
}

}  // namespace game::menu
