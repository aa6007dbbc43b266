/*
 * Connects the main menu to the rest of the game: Publish fills the hub with calls into this
 * object, and those calls open dialogs or change rooms. MenuLoad prepares the menu level and asks
 * FirstRoom where to go. On a launch, FirstRoom also sets check_start_pending_, which
 * MenuCheckStart later uses up to start the LaunchChecks chain once.
 */
#include "game/shared/common/dialogs/menu_entry.h"

#include <fmt/format.h>

#include "game/shared/common/chapter_refusal.h"
#include "game/shared/common/common_module.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/launch_checks.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_startup.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

namespace {

constexpr std::string_view kExpansionCheck = platform::startup_calls::kExpansionCheck;

}  // namespace

// The lambdas hold this object's address, so it must outlive the hub's use of them.
void MenuEntry::Publish(CommonDialogs& hub) {
  hub.MenuLoad = [this](const std::optional<std::string>& p, const std::vector<std::string>& m) {
    MenuLoad(p, m);
  };
  hub.MenuCheckStart = [this] { MenuCheckStart(); };
  hub.MenuGetFirstPlay = [this] { return MenuGetFirstPlay(); };
  hub.MenuPlay = [this] { MenuPlay(); };
  hub.MenuOptions = [this] { MenuOptions(); };
  hub.MenuQuit = [this] { MenuQuit(); };
  hub.MenuCredits = [this] { MenuCredits(); };
  hub.MenuExtra = [this] { Goto("rm_extra"); };
  hub.MenuAchievements = [this] { Goto("rm_achievements"); };
  hub.MenuProfile = [this] { dialogs::Show(world_, "profile", std::nullopt, true); };
  hub.MenuSneakPeak = [this] { Goto("rm_sequel"); };
}

void MenuEntry::MenuLoad(const std::optional<std::string>& is_fromgame,
                         const std::vector<std::string>& modules) {
  Hubs& hubs = world_.hubs();
  hubs.common.LoadCurrent();
  auto* common = world_.FindAs<CommonModule>(CommonModule::kName);
  if (common) common->menu().is_fromgame = is_fromgame;
  if (common) common->chapter_load().InitLevelModules("menu", modules);
  dialogs::SetCursor(world_, "CURSOR_DEFAULT");
  hubs.cmn.is_inmenunow = true;
  // Stays off until MenuCheckStart turns it on again, on a launch.
  dialogs::SetShowWindowEnabled(world_, false);
  const std::string first = FirstRoom(is_fromgame);
  hubs.common.GotoRoom(first, {.fade = false});
}

// Has a side effect besides its answer: without is_fromgame it arms the launch checks. A return
// from the game leaves them alone and goes to "rm_mysteryroom" or, for any other value, to
// "rm_menu".
std::string MenuEntry::FirstRoom(const std::optional<std::string>& is_fromgame) {
  if (is_fromgame) return *is_fromgame == "mysteryroom" ? "rm_mysteryroom" : "rm_menu";
  check_start_pending_ = true;
  platform::Platform& platform = world_.platform();
  if (platform.device().PlatformName() != "android") return "rm_intro";
  const Value answer = platform.bridge().Call(kExpansionCheck, Value::object());
  // An answer that is not a string becomes "error", which leads to "rm_intro" like every state but
  // "download".
  const std::string state = answer.is_string() ? answer.get<std::string>() : "error";
  world_.log().Write(fmt::format("common.MenuLoad: expansion file '{}'", state));
  return state == "download" ? "rm_obb" : "rm_intro";
}

void MenuEntry::MenuCheckStart() {
  if (!check_start_pending_) return;
  // Cleared before the checks begin, so opening the main menu again does not repeat them.
  check_start_pending_ = false;
  platform::Platform& platform = world_.platform();
  const std::string_view fps = Profiles::kFpsTimer;
  // A timer left from before is reused; it is attached to the root in both cases.
  // LaunchChecks::FpsCheck is what stops and deletes it.
  if (!platform.scene().Exists(fps)) platform.timers().Create(fps, CommonModule::kTimerRoot);
  platform.scene().Attach(fps, CommonModule::kTimerRoot);
  // Must come before the checks, since the first of them may open a box at once.
  dialogs::SetShowWindowEnabled(world_, true);
  checks_.SaveFolderCheck();
}

// True for a menu reached by launching, even when the player already has progress.
bool MenuEntry::MenuGetFirstPlay() const { return !dialogs::MenuFromGame(world_); }

void MenuEntry::MenuPlay() {
  // Nobody to play for: the menu asks for a player instead.
  if (!HasCurrentProfile(world_)) {
    world_.log().Write("common.MenuPlay: no current profile; the profile check asks for one");
    world_.hubs().common.ProfileCheck();
    return;
  }
  const ProfileRecord& record = world_.record();
  // Looks at "std" whatever currentprogress is. A missing set, or one neither started nor won,
  // counts as fresh; an unset gamestart is read as not started. A set that is won but not marked
  // as started therefore still gets "playchoice".
  const auto std_set = record.progress.find("std");
  const bool fresh =
      std_set == record.progress.end() ||
      (!std_set->second.common.gamestart.value_or(false) && !std_set->second.common.gamewin);
  if (fresh)
    dialogs::Show(world_, "gamemode", std::string("newgame"), true);
  else
    dialogs::Show(world_, "playchoice", std::nullopt, true);
}

void MenuEntry::MenuOptions() { dialogs::Show(world_, "options", std::string("menu"), true); }

void MenuEntry::MenuQuit() { dialogs::Show(world_, "common", std::string("quit"), true); }

void MenuEntry::MenuCredits() { world_.hubs().common_impl.EnterBonusRm("rm_credits"); }

void MenuEntry::Goto(const std::string& room) { world_.hubs().common.GotoRoom(room, {}); }

}  // namespace game
