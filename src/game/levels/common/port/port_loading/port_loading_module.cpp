/*
 * Shows and hides the loading overlay of the port layer. Init hangs the overlay under the port
 * root and sizes it to the application; Show and Hide then switch its input and fade its alpha
 * through one shared helper. Init has to run first, as it does the placing and scaling.
 */
#include "game/levels/common/port/port_loading/port_loading_module.h"

#include <numbers>

#include "game/levels/common/port/port_common/port_scene_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

constexpr int kEaseKind = 2;
constexpr int kLinearKind = 0;

}  // namespace

ContentDeclaration PortLoadingModule::DeclaredContent() const {
  return {.objects = DeclaredNames({kRoot, kWrapper, kBack, kIcon})};
}

void PortLoadingModule::Init() {
  platform::Platform& p = world().platform();
  platform::SceneGraph& scene = p.scene();
  // A missing parent is only traced; the attach below is tried all the same.
  if (!scene.Exists(kPortRoot)) world().log().Write("port_loading Init not obj port_common");
  scene.Attach(kRoot, kPortRoot);
  scene.SetNum(kRoot, Num::pos_z, kRootZ);
  fade_time_ = 0.3;
  const RescaleParam rescale = PortRescaleParam(p);
  scene.SetNum(kWrapper, Num::scale_x, rescale.scale_x);
  scene.SetNum(kWrapper, Num::scale_y, rescale.scale_y);
  // The width sets the scale on both axes: an application 1280 wide gives 1280 / 32 = 40.
  const double back_scale = PortAppSize(p).w / kBackSide;
  scene.SetNum(kBack, Num::scale_x, back_scale);
  scene.SetNum(kBack, Num::scale_y, back_scale);
}

void PortLoadingModule::Show() {
  platform::Platform& p = world().platform();
  p.scene().SetNum(kRoot, Num::input, 1);
  p.scene().SetNum(kRoot, Num::visible, 1);
  p.scene().SetNum(kRoot, Num::active, 1);
  Fade(0, 1);
  // One full turn in 2 s. The linear keys keep the speed even, and the end angle looks the same as
  // the start, so a repeat shows no jump.
  const std::vector<TrackPlayer::Key> turn = {
      {0, kLinearKind, {0}}, {kIconTurnTime, kLinearKind, {-2 * std::numbers::pi}}};
  p.tracks().Play(kIcon, TrackTarget::Of(Num::ang), turn, true);
}

void PortLoadingModule::Hide() {
  // Off before the fade: nothing reaches the overlay while it goes.
  world().platform().scene().SetNum(kRoot, Num::input, 0);
  Fade(1, 0);
}

// Alpha is set to the start value at once, before the track plays, so Show begins from 0 even if
// the overlay was already up.
void PortLoadingModule::Fade(double from, double to) {
  const std::vector<TrackPlayer::Key> keys = {{0, kEaseKind, {from}},
                                              {fade_time_, kEaseKind, {to}}};
  world().platform().scene().SetNum(kRoot, Num::alp, from);
  world().platform().tracks().Play(kRoot, TrackTarget::Of(Num::alp), keys, false);
}

}  // namespace game
