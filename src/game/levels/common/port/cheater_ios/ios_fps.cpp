/*
 * Shows the current frame rate and refreshes it by a timer that starts itself again on each tick.
 * The flag stays_ decides what closing the buttons does: stop the timer, or move the readout to
 * the panel's root and let it run. Opening the buttons brings a staying readout back.
 */
#include "game/levels/common/port/cheater_ios/ios_fps.h"

#ifdef HOG_CHEATS

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/levels/common/port/cheater_ios/cheater_ios_module.h"
#include "game/levels/common/port/cheater_ios/ios_scene.h"
#include "game/shared/world.h"

namespace game {

// The panel's two-character box: the first two characters of the rate as
// text, so 7.5 reads "7." and 60 reads "60".
std::string IosFps::RateText(double rate) {
  const std::string text = std::isfinite(rate) && rate > 0 ? fmt::format("{}", rate) : "0";
  return text.substr(0, 2);
}

void IosFps::Tick() {
  platform::Platform& platform = world_.platform();
  ios_scene::Text(world_, kValue, RateText(platform.frame_stats().FrameRate()));
  // An existing timer is reused, so later ticks only start it again for another 0.1 s.
  if (platform.scene().Exists(kTimer) || platform.timers().Create(kTimer, CheaterIosModule::kRoot))
    platform.timers().StartBackground(kTimer, kRefresh, [this] { Tick(); });
  platform.ReleaseUnused();
}

void IosFps::PanelClosing() {
  if (!stays_) {
    Stop();
    return;
  }
  MoveTo(CheaterIosModule::kRoot, kOnRootY);
}

void IosFps::PanelOpened() {
  ios_scene::Text(world_, kCaption, "Hide");
  if (stays_) MoveTo(CheaterIosModule::kButtons, kInPanelY);
}

void IosFps::Change(bool panel_open) {
  if (!stays_) {
    stays_ = true;  // takes effect when the buttons next close
    return;
  }
  stays_ = false;
  if (panel_open) return;
  Stop();
  // PanelOpened moves the group only while stays_ is set, so it has to go back under the buttons
  // here.
  MoveTo(CheaterIosModule::kButtons, kInPanelY);
}

void IosFps::Stop() {
  platform::Platform& platform = world_.platform();
  if (platform.scene().Exists(kTimer)) platform.timers().Stop(kTimer);
  ios_scene::Text(world_, kCaption, "Show");
}

void IosFps::MoveTo(std::string_view parent, double y) {
  platform::SceneGraph& scene = world_.platform().scene();
  // With either object missing the readout keeps its parent and height.
  if (!scene.Exists(kGroup) || !scene.Exists(parent)) return;
  scene.Attach(kGroup, parent);
  ios_scene::Set(world_, kBack, platform::Num::pos_y, y);
  ios_scene::Set(world_, kValue, platform::Num::pos_y, y);
}

}  // namespace game

#endif  // HOG_CHEATS
