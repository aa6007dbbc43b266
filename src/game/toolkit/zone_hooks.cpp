/*
 * Keeps lists of functions by event and place and runs a list on request. Both entry points go
 * through Known first, so events_ holds no event outside kEvents.
 */
#include "game/toolkit/zone_hooks.h"

#include <algorithm>

#include "game/toolkit/lock_and_trace.h"
#include "game/shared/world.h"

namespace game::toolkit {

bool ZoneHooks::Known(const std::string& event, std::string_view op) {
  if (std::find(kEvents.begin(), kEvents.end(), event) != kEvents.end()) return true;
  LdTrace(world_, {"Error in ld_impl." + std::string(op) + ": unknown event", event});
  return false;
}

void ZoneHooks::ZRMeventAdd(const std::string& event, const std::string& place, Hook fn) {
  // An empty function is dropped here without a trace, since calling one would throw
  // std::bad_function_call.
  if (!Known(event, "ZRMeventAdd") || !fn) return;
  events_[event][place].push_back(std::move(fn));
}

void ZoneHooks::ZRMeventRun(const std::string& event, const std::string& place) {
  if (!Known(event, "ZRMeventRun")) return;
  // Looked up with find, as operator[] would leave empty entries for places without hooks.
  auto e = events_.find(event);
  if (e == events_.end()) return;
  auto p = e->second.find(place);
  if (p == e->second.end()) return;
  // A copy: a hook may add hooks to this very list.
  const std::vector<Hook> hooks = p->second;
  for (const Hook& hook : hooks) hook();
}

}  // namespace game::toolkit
