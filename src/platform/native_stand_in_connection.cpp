/*
 * Listens for the game's reconnect request, records it on the bridge, asks there whether the
 * device is online and, if so, starts a timer that sends the restored notice.
 */
#include "platform/native_stand_in_connection.h"

#include <string>

#include "platform/notices.h"
#include "platform/platform.h"

namespace platform::stand_in_connection {

namespace {

bool Online(NativeBridge& bridge) {
  const Value answer = bridge.Call(kOnlineAnswer, Value::object());
  // Only a boolean true counts; a numeric 1 leaves the device offline.
  return answer.is_boolean() && answer.get<bool>();
}

// A timer on the application root: neither a level pause nor a dialog stops it.
void RestoreLater(Platform& p) {
  Timers& timers = p.timers();
  if (!p.scene().Exists(kTimer) && !timers.Create(kTimer, roots::kApp)) return;
  timers.Start(kTimer, kRestoreDelay, [&p] { p.bus().Send(notices::kConnectionRestored); });
}

}  // namespace

void Wire(Platform& platform) {
  Platform* p = &platform;
  platform.bus().Subscribe(
      std::string(notices::kInternetReconnect),
      [p](const Value&) {
        p->bridge().Call(kReconnectCall, Value::object());
        // The platform must own this subscription: the default owner is the current world, and the
        // handler would be dropped with it.
        if (Online(p->bridge())) RestoreLater(*p);
      },
      kPlatformOwner);
}

}  // namespace platform::stand_in_connection
