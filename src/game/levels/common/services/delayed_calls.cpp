/*
 * Runs callbacks after a delay on named timer objects of the scene, made on demand under a parent;
 * a delayed call's timer is deleted when it fires, while the shared one stays for reuse.
 */
#include "game/levels/common/services/delayed_calls.h"

#include "game/shared/world.h"

namespace game {

bool DelayedCalls::PlaceTimer(const std::string& name, std::string_view parent) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(name))
    return scene.Create(platform::ObjectKind::Timer, name, parent) != nullptr;
  if (scene.ParentName(name) != parent) scene.Attach(name, parent);
  return true;
}

void DelayedCalls::DelayFunc(double time, EndFn endfunc, const DelayOptions& options) {
  const std::optional<std::string>& attach_obj = options.parent;
  const std::optional<std::string>& tmr_name = options.timer;
  ++count_;
  // The count rises for named calls too: after one named call, the first unnamed one gets
  // "tmr_delayfunc_timer_2".
  const std::string name = tmr_name.value_or(std::string(kDelayPrefix) + std::to_string(count_));
  if (!PlaceTimer(name, attach_obj ? std::string_view(*attach_obj) : kTimerRoot)) return;
  // A second call with the same name replaces the pending call and its time.
  world_.platform().timers().Start(name, time, [this, name, endfunc = std::move(endfunc)] {
    // Deleted before the callback, so a callback that starts a new call under the same name makes
    // a fresh timer that this deletion can't take away.
    world_.platform().scene().Delete(name);
    if (endfunc) endfunc();
  });
}

void DelayedCalls::PlayTimer(EndFn func_end, std::optional<double> time) {
  const std::string name(kSharedTimer);
  if (!PlaceTimer(name, kTimerRoot)) return;
  world_.platform().timers().Start(name, time.value_or(kSharedTimerSeconds),
                                   [func_end = std::move(func_end)] {
                                     if (func_end) func_end();
                                   });
}

void DelayedCalls::StopTimer() {
  platform::Platform& p = world_.platform();
  if (p.scene().Exists(kSharedTimer)) p.timers().Stop(kSharedTimer);
}

}  // namespace game
