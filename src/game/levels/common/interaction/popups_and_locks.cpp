/*
 * Passes popup and lock requests to the HUD behind `interface`, from hub entries as well as from
 * named operations. It keeps no state of its own: a lock call switches the HUD's layer and then
 * gives the same flag to CheaterLock.
 */
#include "game/levels/common/interaction/popups_and_locks.h"

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void PopupsAndLocks::Publish(const GameModule::OperationDefiner& define) {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.PopupShow = [this](const std::string& name) { PopupShow(name); };
  hub.PopupHide = [this] { PopupHide(); };
  // A missing flag means off, so a bare Lock call releases the lock.
  hub.Lock = [this](std::optional<bool> on) { Lock(on.value_or(false)); };
  hub.CustomLock = [this](bool on, const std::string& name) { CustomLock(on, name); };

  define("PopupShow", [this](const Value& args) {
    if (auto name = TextArg(args, 0)) PopupShow(*name);
  });
  define("PopupHide", [this](const Value&) { PopupHide(); });
  define("Lock", [this](const Value& args) { Lock(FlagArg(args, 0).value_or(false)); });
  // The flag comes first and the name second. Without a name nothing happens; a name without a
  // flag releases that lock.
  define("CustomLock", [this](const Value& args) {
    if (auto name = TextArg(args, 1)) CustomLock(FlagArg(args, 0).value_or(false), *name);
  });
}

void PopupsAndLocks::PopupShow(const std::string& name) {
  // Callers give the bare name: "hall" shows "pop_hall".
  world_.hubs().interface.PopupShow("pop_" + name, std::vector<std::string>{});
}

void PopupsAndLocks::PopupHide() { world_.hubs().interface.PopupHide(); }

void PopupsAndLocks::Lock(bool on) {
  Interface& hud = world_.hubs().interface;
  if (on)
    hud.LockShow();
  else
    hud.LockHide();
  hud.CheaterLock(on);
}

void PopupsAndLocks::CustomLock(bool on, const std::string& name) {
  Interface& hud = world_.hubs().interface;
  if (on)
    hud.CustomLockShow(name);
  else
    hud.CustomLockHide(name);
  hud.CheaterLock(on);
}

}  // namespace game
