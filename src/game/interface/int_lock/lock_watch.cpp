/*
 * Polls the lock's layers with a timer that re-arms itself and switches them off once enough still
 * time has built up. Wake starts the polling, Look counts and decides, and Release clears the
 * layers. The polling stops by itself when no layer is on or after a release, so a later lock
 * needs a new Wake.
 */
#include "game/interface/int_lock/lock_watch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

void LockWatch::Wake() {
  platform::Platform& platform = world_.platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(root_)) return;
  if (!scene.Exists(kTimer) && !platform.timers().Create(kTimer, root_)) return;
  // A running timer is left alone, so switching on a second layer neither restarts the step nor
  // clears the still time counted so far.
  if (platform.timers().IsPlaying(kTimer)) return;
  // A background timer: a watch alone never keeps the engine from idling.
  platform.timers().StartBackground(kTimer, kStep, [this] { Look(); });
}

void LockWatch::Look() {
  const std::vector<std::string> on = LayersOn();
  if (on.empty()) return;
  platform::Platform& platform = world_.platform();
  // Animation pauses the count but does not reset it: 10 still seconds, an animation and 10 more
  // still seconds reach the bound.
  if (!platform.Animating()) still_ += kStep;
  // The tolerance absorbs rounding should the step not add up exactly. With 0.5 and 20 the release
  // comes on the 40th still look.
  if (still_ + 1e-9 >= kStillBound) {
    Release(on);
    return;
  }
  platform.timers().StartBackground(kTimer, kStep, [this] { Look(); });
}

std::vector<std::string> LockWatch::LayersOn() const {
  const platform::SceneGraph& scene = world_.platform().scene();
  std::vector<std::string> on;
  // The watch's own timer is a child of the same root and is skipped, so it can never count as a
  // layer.
  for (const std::string& child : scene.ChildNames(root_))
    if (child != kTimer && scene.GetNum(child, Num::input) != 0.0) on.push_back(child);
  return on;
}

// Writes to the scene directly and not through the widget, so it must clear the still time itself;
// otherwise the next lock would be released at its first look.
void LockWatch::Release(const std::vector<std::string>& layers) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& layer : layers) scene.SetNum(layer, Num::input, 0.0);
  world_.log().Write(
      fmt::format("int_lock: {} held {} s with nothing animating or playing; released",
                  fmt::join(layers, ", "), kStillBound));
  still_ = 0.0;
}

}  // namespace game
