/*
 * Writes the frame rate and draw calls into the text object and keeps itself going through a
 * background timer whose callback calls Show again. There is no flag of its own, so Running asks
 * the scene and the timers.
 */
#include "game/shared/cheater/fps_readout.h"

#ifdef HOG_CHEATS

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game::fps_readout {

void Show(World& world, bool on) {
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  const platform::FrameStats& frames = platform.frame_stats();
  if (scene.Exists(kText)) {
    scene.SetNum(kText, platform::Num::raw_text, 1.0);
    scene.SetParam(kText, "text",
                   fmt::format("fps: {:.1f}; draws: {};", frames.FrameRate(), frames.DrawCalls()));
  }
  // Beside the panel, which stands still while it is hidden.
  if (!scene.Exists(kTimer) && !platform.timers().Create(kTimer, platform::roots::kOrigin)) return;
  // The line was already written above, so switching off still leaves one last reading.
  if (!on) {
    platform.timers().Stop(kTimer);
    return;
  }
  platform.timers().StartBackground(kTimer, kRefresh, [&world, on] { Show(world, on); });
}

bool Running(World& world) {
  platform::Platform& platform = world.platform();
  return platform.scene().Exists(kTimer) && platform.timers().IsPlaying(kTimer);
}

}  // namespace game::fps_readout

#endif  // HOG_CHEATS
