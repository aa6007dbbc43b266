/*
 * Answers one press of the back key by walking down a fixed list of candidates and stopping at the
 * first that takes it: the missing profile, the windows, a running video, an open zone, then the
 * room itself. AndroidBackPressed owns that order, and the private methods each test or perform
 * one step. The enabled flag lives in the shared RulesState and is changed by a named operation.
 * Steps that would open a dialog ask UnderLock first.
 */
#include "game/levels/common/handlers/android_back_key.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/interface/int_lock/lock_widget.h"
#include "game/levels/common/handlers/main_menu_query.h"
#include "game/levels/common/rules_state.h"
#include "game/levels/common/services/service_tables.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::ProfileStore;

constexpr std::string_view kMainMenu = "rm_menu";

// A value that is neither null nor false switches the key on.
bool Truthy(const platform::Value& v) {
  if (v.is_null()) return false;
  if (v.is_boolean()) return v.get<bool>();
  return true;
}

bool VideoRunning(World& world) {
  const auto* video = world.FindAs<DialogVideoWidget>(DialogVideoWidget::kName);
  return video && video->GetDialogVideoActive();
}

}  // namespace

void AndroidBackKey::Publish(const GameModule::OperationDefiner& define) {
  define("AndroidBackPressed", [this](const platform::Value&) { AndroidBackPressed(); });
  define("EnableAndroidBackButton", [this](const platform::Value& args) {
    // Takes the first list element, or the whole value if it is no list. [false] and null switch
    // the key off; [0] and an empty list switch it on, because only null and false count as off.
    const platform::Value& param = args.is_array() && !args.empty() ? args[0] : args;
    state_.android_back_enabled = Truthy(param);
  });
}

int AndroidBackKey::FindIndexAndroid(const platform::Value& arr, const platform::Value& elem) {
  return service_tables::FindIndex(arr, elem, false);
}

// The order of the checks is the behaviour: moving one up changes which control a press reaches.
// Rooms whose prefix is not "rm", "mg" or "ho" get nothing from the last two lines.
void AndroidBackKey::AndroidBackPressed() {
  const auto* rooms = world_.FindAs<RoomModule>(RoomModule::kName);
  const std::string room = rooms ? rooms->GetCurrent() : std::string();
  // Stands before the flag check, so that the window layer can answer even while the key is
  // switched off.
  if (WithoutProfile(room)) return;
  if (!state_.android_back_enabled) return;
  const std::string kind = world_.hubs().common.GetObjectPrefix(room).value_or(std::string());
  // Input on the lock object is dropped before the windows are asked. A press that ends up doing
  // nothing else has still done this.
  ReleaseLock();
  // The window layer skips a running video itself: one press, one step.
  const bool video = VideoRunning(world_);
  // The video state was read before this call, because the call may end the video. Read
  // afterwards, it would be false and the same press would go on to close a zone or leave the
  // room.
  if (WindowsAnswered()) return;
  if (video) {
    // Asked again, since the video may have stopped in the meantime. The press counts as used
    // either way, hence the return outside this check.
    if (auto* widget = world_.FindAs<DialogVideoWidget>(DialogVideoWidget::kName);
        widget && widget->GetDialogVideoActive())
      widget->SkipClick();
    return;
  }
  if (CloseZone()) return;
  if (kind == "rm") InRoom(room);
  if (kind == "mg" || kind == "ho") OpenOptions();
}

// Without a profile only the window layer answers, whatever the flag says.
bool AndroidBackKey::WithoutProfile(const std::string& room) {
  const ProfileStore::CurrentState current = world_.platform().profiles().GetCurrent().state;
  // A damaged profile list counts as having no profile only in the main menu; in other rooms the
  // press takes the normal path.
  const bool applies = current == ProfileStore::CurrentState::NoProfile ||
                       (current == ProfileStore::CurrentState::ListDamaged && room == kMainMenu);
  if (!applies) return false;
  if (auto* window = world_.FindAs<WindowWidget>(WindowWidget::kName))
    window->GetIntShown(std::string("without_profile"));
  else
    world_.log().Write("AndroidBackPressed: no int_window; the key does nothing");
  // True even when there is no window widget: the press ends here rather than reaching the rooms
  // without a profile.
  return true;
}

void AndroidBackKey::ReleaseLock() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(kLock) && scene.GetNum(kLock, platform::Num::input) != 0.0)
    scene.SetNum(kLock, platform::Num::input, 0.0);
}

bool AndroidBackKey::WindowsAnswered() {
  auto* window = world_.FindAs<WindowWidget>(WindowWidget::kName);
  // Anything other than a plain true, including no answer, lets the press go on.
  return window && window->GetIntShown(std::nullopt) == true;
}

bool AndroidBackKey::CloseZone() {
  CommonCore& common = world_.hubs().common;
  const std::optional<std::string> zone = common.GetCurrentSubRoom();
  // An empty name means no zone, just like a missing one.
  if (!zone || zone->empty()) return false;
  common.CloseSubRoom();
  return true;
}

void AndroidBackKey::InRoom(const std::string& room) {
  // Rooms in the back key table have a step of their own. For the others the options open,
  // provided the game has room names at all.
  if (const BackKeyRoom* named = FindBackKeyRoom(room, false)) {
    RunStep(named->step);
    return;
  }
  if (!world_.game().room_names.empty()) OpenOptions();
}

void AndroidBackKey::RunStep(Step step) {
  CommonCore& common = world_.hubs().common;
  switch (step) {
    case Step::BackToGameRoom: {
      const std::optional<std::string> last = common.GetCurrentRoom();
      // Without a remembered game room the step falls back to "rm_extra".
      common.GotoRoom(last && !last->empty() ? *last : "rm_extra", {});
      return;
    }
    case Step::CreditsQuit:
      CallRoom("rm_credits", "QuitClk");
      return;
    case Step::ToMainMenu:
      common.GotoRoom(std::string(kMainMenu), {});
      return;
    case Step::MainMenu: {
      // The cast gives null when the menu room is absent or does not implement the query. The
      // submenu then counts as closed and the press goes on to the quit box.
      const auto* menu = dynamic_cast<const MainMenuQuery*>(world_.Find(kMainMenu));
      if (menu && menu->SubMenuActive())
        CallRoom(kMainMenu, "closeGearSubMenu");
      else if (!UnderLock("the quit box"))
        world_.hubs().common.MenuQuit();
      return;
    }
  }
}

// A dialog opened under a lock layer could never be pressed: the lock lies
// above the windows, and the options pause what would release it (a zone
// still closing holds its own lock).
bool AndroidBackKey::UnderLock(std::string_view dialog) {
  const auto* lock = world_.FindAs<LockWidget>(LockWidget::kName);
  if (!lock || !lock->AnyLayerOn()) return false;
  world_.log().Write(
      fmt::format("AndroidBackPressed: input is locked; {} does not open under the lock", dialog));
  return true;
}

void AndroidBackKey::OpenOptions() {
  if (UnderLock("the options")) return;
  // Sent as a message instead of a direct call, so it takes the route of the message bus like
  // other events.
  world_.platform().bus().Send(Event_ButtonMenu_Click, platform::Value::object());
}

void AndroidBackKey::CallRoom(std::string_view room, std::string_view op) {
  const GameModule* module = world_.Find(room);
  // The module is looked up by name at each press, so a room that is not there ends in the trace
  // below and not in a null call.
  if (module && module->HasOperation(op) && module->CallOperation(op)) return;
  world_.log().Write(
      fmt::format("AndroidBackPressed: {} has no {}; the key does nothing", room, op));
}

}  // namespace game
