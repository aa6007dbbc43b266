/*
 * Turns lock requests into show and hide calls on neighbours_ and mirrors each accepted request in
 * an indicator's colour. Lock remembers its state in lock_state_now_, while LockCustom passes the
 * name on and keeps nothing. Text leaves by two routes: LdTrace goes through the hub, the member
 * LogTrace straight to the world's log.
 */
#include "game/toolkit/lock_and_trace.h"

#include "game/shared/hubs.h"
#include "game/toolkit/neighbours.h"
#include "game/toolkit/value_text.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

// The tint value of a lock argument: a number as it is, else 1 for a
// present value other than false.
double TintValue(const platform::Value& state) {
  if (state.is_number()) return state.get<double>();
  if (state.is_null() || (state.is_boolean() && !state.get<bool>())) return 0.0;
  return 1.0;
}

}  // namespace

void LdTrace(World& world, const std::vector<platform::Value>& values) {
  world.hubs().ld.LogTrace(values);
}

bool LockAndTrace::Lock(const platform::Value& state) {
  bool answer = true;
  if (state.is_number() && state.get<double>() == 0.0) {
    neighbours_.LockHide();
    lock_state_now_ = false;
  } else if (state.is_number() && state.get<double>() == 1.0) {
    // A repeated take shows the lock again but answers false, and one release clears it: the calls
    // 1, 1, 0 answer true, false, true.
    neighbours_.LockShow();
    answer = !lock_state_now_;
    lock_state_now_ = true;
  }
  Tint(kLockIndicator, TintValue(state));
  return answer;
}

void LockAndTrace::LockCustom(const std::string& name, int state) {
  if (state != 0 && state != 1) {
    LdTrace(world_, {"Error in ld.LockCustom: state must be 0 or 1", name, state});
    return;
  }
  if (state == 1)
    neighbours_.CustomLockShow(name);
  else
    neighbours_.CustomLockHide(name);
  Tint(kNamedLockIndicator, state);
}

void LockAndTrace::Tint(std::string_view indicator, double v) {
  platform::SceneGraph& scene = world_.platform().scene();
  platform::Object* o = scene.Find(indicator);
  // The indicator is optional; without it the lock itself still works.
  if (!o) return;
  scene.SetNum(*o, platform::Num::color_r, v);
  scene.SetNum(*o, platform::Num::color_g, 1.0 - v);
}

void LockAndTrace::LogTrace(const std::vector<platform::Value>& values) {
  world_.log().Write(TraceText(values));
}

}  // namespace game::toolkit
