/*
 * Blocks input by switching the input value of layer objects under one root. The plain and the
 * named calls all end in SetLayer, which also tells the watch when a layer goes on and when the
 * last one goes off. The state lives in the scene and not in the widget, so layers the watch
 * releases read as off here too.
 */
#include "game/interface/int_lock/lock_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

LockWidget::LockWidget() : HudWidget(std::string(kName)) {}

void LockWidget::Init(int pos_z) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string& hub = world().hubs().interface.originhub;
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, hub);
  // If the layout brought no root, the watch stays unset and SetLayer works without it.
  if (!scene.Exists(kName)) return;
  scene.Attach(kName, hub);
  scene.SetNum(kName, Num::pos_z, pos_z);
  watch_.emplace(world(), std::string(kName));
}

// A layer that does not exist is ignored, so hiding a name that was never shown does nothing. The
// watch is calmed only once no layer is left: with the plain layer and a named one on, hiding one
// keeps the still time running for the other.
void LockWidget::SetLayer(std::string_view layer, bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(layer)) return;
  scene.SetNum(layer, Num::input, on ? 1.0 : 0.0);
  if (!watch_) return;
  if (on)
    watch_->Wake();
  else if (!AnyLayerOn())
    watch_->Calm();
}

void LockWidget::Show() { SetLayer(kLayer, true); }

bool LockWidget::Hide() {
  SetLayer(kLayer, false);
  return true;
}

void LockWidget::CustomShow(const std::string& name) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string layer = std::string(kLayer) + "_" + name;
  // A named layer is cloned from the plain one on first use and kept for later: "map" gives
  // "obj_int_lock_map". Without the plain layer there is nothing to clone, and the call has no
  // effect.
  if (!scene.Exists(layer) && scene.Exists(kLayer)) scene.Clone(kLayer, "_" + name, kName);
  SetLayer(layer, true);
}

void LockWidget::CustomHide(const std::string& name) {
  SetLayer(std::string(kLayer) + "_" + name, false);
}

bool LockWidget::AnyLayerOn() const {
  const platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kName)) return false;
  for (const std::string& child : scene.ChildNames(kName))
    if (scene.GetNum(child, Num::input) != 0.0) return true;
  return false;
}

}  // namespace game
