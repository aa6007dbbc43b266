/*
 * Connects the HUD buttons and application notices to their handlers in two layers. PublishHub
 * fills the common_impl hub with functions, and the named operations then call those hub entries
 * instead of the methods, so both ways in reach the same function. Mini game buttons and the
 * developer jump are passed on to member objects; the map, lock, guide and notification handlers
 * are here. Publish must have run before an operation or a hub entry is used.
 */
#include "game/levels/common/handlers/hud_handlers.h"

#include <optional>
#include <string>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/services/delayed_calls.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void HudHandlers::Publish(const GameModule::OperationDefiner& define) {
  PublishHub();
  DefineOperations(define);
  DefineHooks(define);
}

void HudHandlers::Init() {}

// The lambdas hold this, and through it the member objects, so the handler object must outlive the
// hub entries and must not be moved.
void HudHandlers::PublishHub() {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.ButtonSkip_Click = [this](std::optional<bool> ready) { mini_games_.ButtonSkip_Click(ready); };
  hub.ButtonReset_Click = [this] { mini_games_.ButtonReset_Click(); };
  hub.ButtonChangeDifficulty_Click = [this] { mini_games_.ButtonChangeDifficulty_Click(); };
  hub.ButtonMap_Click = [this] { ButtonMap_Click(); };
  hub.ButtonLock_Click = [this] { ButtonLock_Click(); };
  hub.ButtonGuide_Click = [this] { ButtonGuide_Click(); };
  hub.PanelNotification_Click = [this](const Value& type) { PanelNotification_Click(type); };
  hub.CheaterKeyPress = [this](int key) { jump_.CheaterKeyPress(key); };
  // The hooks this game leaves empty.
  hub.ButtonMenu_Click = [] {};
  hub.FrameSubroom_Click = [] {};
  hub.HoHint_NoObjects = [] {};
  hub.Application_Closing = [] {};
  hub.Application_Unpaused = [] {};
  hub.GotoMainMenu = [] {};
  hub.FullHideWait = [] {};
  hub.FullBack = [] {};
  hub.IsVolumeFade = [this] {
    auto* rules = world_.FindAs<CommonImplModule>("common_impl");
    // Without the module there is no volume fade to report.
    return rules && rules->audio().volume_fade;
  };
}

// The routing reaches the handlers by name, through the hub entries, so a
// replacement published on the hub is the one that runs.
void HudHandlers::DefineOperations(const GameModule::OperationDefiner& define) {
  define("ButtonSkip_Click", [this](const Value& args) {
    // A number is no answer to "is the skip ready".
    world_.hubs().common_impl.ButtonSkip_Click(FlagArg(args, 0, FlagForm::BooleanOnly));
  });
  define("ButtonReset_Click",
         [this](const Value&) { world_.hubs().common_impl.ButtonReset_Click(); });
  define("ButtonChangeDifficulty_Click",
         [this](const Value&) { world_.hubs().common_impl.ButtonChangeDifficulty_Click(); });
  define("ButtonMap_Click", [this](const Value&) { world_.hubs().common_impl.ButtonMap_Click(); });
  define("ButtonLock_Click",
         [this](const Value&) { world_.hubs().common_impl.ButtonLock_Click(); });
  define("ButtonGuide_Click",
         [this](const Value&) { world_.hubs().common_impl.ButtonGuide_Click(); });
  define("PanelNotification_Click", [this](const Value& args) {
    // A missing argument becomes a null value, which the handler writes to the log as "null".
    world_.hubs().common_impl.PanelNotification_Click(ValueArg(args, 0).value_or(Value()));
  });
  define("CheaterKeyPress", [this](const Value& args) {
    const Value* key = Arg(args, 0);
    // A missing or non-integer key is dropped here, since the handler takes a plain int and could
    // not tell it from a real key.
    if (key && key->is_number_integer()) world_.hubs().common_impl.CheaterKeyPress(key->get<int>());
  });
}

void HudHandlers::DefineHooks(const GameModule::OperationDefiner& define) {
  CommonImpl& hub = world_.hubs().common_impl;
  // Pointers to the hub's fields, not copies of the functions: the call looks at the entry when
  // the operation runs, so a function assigned later is the one called. The hub must therefore
  // stay in place while the operations exist.
  const std::pair<const char*, HubFn<void()>*> hooks[] = {
      {"ButtonMenu_Click", &hub.ButtonMenu_Click},
      {"FrameSubroom_Click", &hub.FrameSubroom_Click},
      {"HoHint_NoObjects", &hub.HoHint_NoObjects},
      {"Application_Closing", &hub.Application_Closing},
      {"Application_Unpaused", &hub.Application_Unpaused},
      {"GotoMainMenu", &hub.GotoMainMenu},
      {"FullHideWait", &hub.FullHideWait},
      {"FullBack", &hub.FullBack}};
  for (const auto& [name, entry] : hooks)
    define(name, [entry](const Value&) { (*entry)(); });
}

void HudHandlers::ButtonMap_Click() {
  Hubs& hubs = world_.hubs();
  hubs.common_impl.PlayAudio("sfx", "audio/aud_map_open", {});
  // Open zones are closed before the map is shown, and the inventory and the map's task are
  // prepared in between, so the map opens last on a settled screen.
  hubs.common.CloseSubRoomAll();
  CallOwnLayer("HideDeployInv");
  CallOwnLayer("MapSetTask");
  hubs.interface.MapShow();
  PausePlayTimer();
}

void HudHandlers::ButtonLock_Click() {
  Hubs& hubs = world_.hubs();
  // The handler switches nothing itself. It reads the auto-hide state from the interface, stores
  // it in the profile record and picks the sound by it: true plays the opening lock, false the
  // closing one.
  const bool autohide = hubs.interface.InventoryAutoHideGet();
  world_.record().inventory_autohide = autohide;
  hubs.common_impl.PlayAudio(
      "sfx", autohide ? "audio/aud_inventory_lock_open" : "audio/aud_inventory_lock_close", {});
}

void HudHandlers::ButtonGuide_Click() {
  world_.hubs().common_impl.PlayAudio("sfx", "audio/aud_click_menu", {});
  PausePlayTimer();
}

void HudHandlers::PanelNotification_Click(const Value& notification_type) {
  // Text is logged as it is; dump would put quotes around it. Other values, such as numbers or
  // objects, are logged in their JSON form.
  const std::string type =
      notification_type.is_string() ? notification_type.get<std::string>() : notification_type.dump();
  world_.log().Write("Notification Panel Clicked. Notification type: " + type);
}

void HudHandlers::PausePlayTimer() {
  platform::SceneGraph& scene = world_.platform().scene();
  // The timer object may be absent from the scene, and then there is nothing to pause. This method
  // only switches it off; repeated calls do no harm.
  if (scene.Exists(DelayedCalls::kSharedTimer))
    scene.SetNum(DelayedCalls::kSharedTimer, platform::Num::active, 0.0);
}

void HudHandlers::CallOwnLayer(const char* op) {
  // The operations are called by name on common_impl, with "ButtonMap_Click" given as the caller.
  // A new user of this helper would appear under that name too.
  NeighbourCalls(world_, "ButtonMap_Click").Call("common_impl", op);
}

}  // namespace game
