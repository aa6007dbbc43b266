/*
 * Runs one-shot timers as scene objects copied from a template. StartTimer checks the time,
 * settles on a name, clears it, makes the object and starts the countdown; EndStep later deletes
 * the object, releases the lock and calls the end function. A refused timer is traced or dropped
 * before the lock is taken.
 */
#include "game/toolkit/toolkit_timers.h"

#include <cmath>
#include <cstdlib>

#include "game/toolkit/lock_and_trace.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

// Random draws before the free-name search walks the names in order.
constexpr int kMaxNameDraws = 64;

std::optional<double> Seconds(const platform::Value& time) {
  if (time.is_number()) return time.get<double>();
  if (!time.is_string()) return std::nullopt;
  const std::string& s = time.get_ref<const std::string&>();
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  // The whole text must be a number: "1.5" passes, "1.5s" stops at the "s" and is refused, and so
  // is "inf". Empty text needs its own test because parsing it also stops at the terminator.
  if (s.empty() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

std::optional<std::string> ToolkitTimers::FreeName() {
  const platform::SceneGraph& scene = world_.platform().scene();
  const auto name = [](long long n) { return std::string(kGeneratedPrefix) + std::to_string(n); };
  for (int draw = 0; draw < kMaxNameDraws; ++draw) {
    const std::string candidate = name(world_.platform().random().Int(1, kGeneratedNames));
    if (!scene.Exists(candidate)) return candidate;
  }
  // Reached when 64 draws all hit taken names; the walk then finds a free name if one of the 10000
  // is left.
  for (int n = 1; n <= kGeneratedNames; ++n)
    if (!scene.Exists(name(n))) return name(n);
  return std::nullopt;
}

// A timer of the same name is replaced (its end step never runs); any other
// object of that name is left alone and refuses the timer.
bool ToolkitTimers::ClearName(const std::string& name) {
  platform::SceneGraph& scene = world_.platform().scene();
  const platform::Object* old = scene.Find(name);
  if (!old) return true;
  if (old->Kind() != platform::ObjectKind::Timer) {
    LdTrace(world_,
            {"Error in ld.StartTimer: the name belongs to an object that is no timer", name});
    return false;
  }
  scene.Delete(name);
  return true;
}

void ToolkitTimers::StartTimer(const platform::Value& time, EndFn end,
                               const StartTimerOptions& timer) {
  Ld& ld = world_.hubs().ld;
  std::optional<std::string> name = timer.name;
  const bool locked = timer.locked;
  const std::optional<double> seconds = Seconds(time);
  if (!seconds) {
    LdTrace(world_, {"Error in ld.StartTimer: time is not a number", time});
    return;
  }
  if (!name) name = FreeName();
  if (!name) {
    LdTrace(world_, {"Error in ld.StartTimer: every timer name is taken"});
    return;
  }
  if (!ClearName(*name)) return;
  ld.CopyObj(std::string(kTemplate), *name, {.kind = "timer", .parent = std::string(kRoot)});
  platform::Platform& p = world_.platform();
  // Leaves before locking, since without the object no end step would come to unlock.
  if (!p.scene().Exists(*name)) return;
  if (locked) ld.Lock(1);
  p.scene().SetParam(*name, "time", *seconds);
  p.timers().Start(*name, *seconds,
                   [this, n = *name, locked, end = std::move(end)] { EndStep(n, locked, end); });
}

void ToolkitTimers::EndStep(const std::string& name, bool locked, const EndFn& end) {
  // Copied first: deleting the timer may end what holds this call.
  const EndFn run = end;
  // Deletion and unlocking come before the end function, so that it can start a timer of the same
  // name or take the lock again.
  world_.platform().scene().Delete(name);
  if (locked) world_.hubs().ld.Lock(0);
  if (run) run();
}

}  // namespace game::toolkit
