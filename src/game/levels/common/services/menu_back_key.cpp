/*
 * Turns one press of the back key into at most one action. An open widget or sub-room is closed
 * first; otherwise the prefix of the room on screen decides between the room rules and the scene
 * rule, and another prefix does nothing. Actions that go ahead trace the room through Handled
 * before they change anything, so the trace names the room the key was pressed in.
 */
#include "game/levels/common/services/menu_back_key.h"

#include <algorithm>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/services/service_tables.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr std::string_view kRules = "common_impl";
constexpr std::string_view kCredits = "rm_credits";
constexpr std::string_view kCreditsQuit = "QuitClk";

}  // namespace

// Null while the rules module is not loaded; then a press is ignored and a change of the enabled
// flag is dropped.
RulesState* MenuBackKey::Rules() const {
  auto* rules = world_.FindAs<CommonImplModule>(kRules);
  return rules ? &rules->state() : nullptr;
}

void MenuBackKey::EnableAndroidBackButton(bool on) {
  if (RulesState* state = Rules()) state->android_back_enabled = on;
}

std::string MenuBackKey::RoomOnScreen() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

void MenuBackKey::AndroidBackPressed() {
  const RulesState* state = Rules();
  if (!state || !state->android_back_enabled) return;
  const std::string room = RoomOnScreen();
  if (CloseOnTop(room)) return;
  const std::string kind = world_.hubs().common.GetObjectPrefix(room).value_or(std::string());
  if (kind == "rm") InRoom(room);
  if (kind == "ho" || kind == "mg") InScene(room);
}

bool MenuBackKey::CloseOnTop(const std::string& room) {
  Hubs& hubs = world_.hubs();
  // The widget is tested before the sub-room, so with both open this press hides the widget and
  // leaves the sub-room for a later one.
  if (hubs.interface.GetIntShown()) {
    Handled(room);
    hubs.interface.HideInt();
    return true;
  }
  if (hubs.common.IsInSubRoom()) {
    Handled(room);
    hubs.common.CloseSubRoom();
    return true;
  }
  return false;
}

void MenuBackKey::InRoom(const std::string& room) {
  // A room with a step of its own is served first, even if it is also among the chapter rooms. A
  // room found in neither place quits the game.
  if (const BackKeyRoom* named = FindBackKeyRoom(room, true)) {
    RunStep(named->step, room);
    return;
  }
  if (InChapterRooms(room)) {
    Handled(room);
    world_.hubs().common.LevelSwitch("menu", std::string("game"));
    return;
  }
  Quit(room);
}

void MenuBackKey::RunStep(Step step, const std::string& room) {
  CommonCore& common = world_.hubs().common;
  switch (step) {
    case Step::BackToGameRoom: {
      const std::optional<std::string> last = common.GetCurrentRoom();
      Handled(room);
      // With no recorded room, or an empty one, the step leads to rm_extra.
      common.GotoRoom(last && !last->empty() ? *last : "rm_extra", {});
      return;
    }
    case Step::CreditsQuit: {
      const GameModule* credits = world_.Find(kCredits);
      // The operation is checked before Handled, so a press that does nothing is logged as such
      // and not traced as handled.
      if (!credits || !credits->HasOperation(kCreditsQuit)) {
        world_.log().Write("AndroidBackPressed: rm_credits has no QuitClk; the key does nothing");
        return;
      }
      Handled(room);
      credits->CallOperation(kCreditsQuit);
      return;
    }
    case Step::ToMainMenu:
      Handled(room);
      common.GotoRoom("rm_menu", {});
      return;
    case Step::MainMenu:  // no row of the menu world's
      Quit(room);
      return;
  }
}

bool MenuBackKey::InChapterRooms(const std::string& room) const {
  const platform::Value rooms(world_.game().room_names);
  // An index of 0 means not found; any other value makes it a chapter room.
  return service_tables::FindIndex(rooms, platform::Value(room), false) != 0;
}

// Both traces are written before the quit is requested.
void MenuBackKey::Quit(const std::string& room) {
  world_.hubs().cmn.LogTrace({platform::Value(std::string(kExitTrace))});
  Handled(room);
  world_.platform().device().RequestQuit();
}

void MenuBackKey::InScene(const std::string& room) {
  const std::optional<std::string> previous = world_.hubs().common.GetPrevRoom();
  // With no earlier room to return to, the press is dropped without a trace.
  if (!previous || previous->empty()) return;
  Handled(room);
  world_.hubs().common.GotoRoom(*previous, {});
}

void MenuBackKey::Handled(const std::string& room) {
  world_.hubs().cmn.LogTrace({platform::Value(room)});
}

}  // namespace game
