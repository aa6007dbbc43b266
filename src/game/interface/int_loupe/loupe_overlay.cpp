/*
 * Fades a loupe overlay in and out over the current room and lends it that room's view for the
 * time between. Init loads the root, reads the hum, fills the room list and binds the drag handle.
 * Show attaches the view before the fade; Hide leaves the cleanup to HideEnded, which runs when
 * the fade-out is over and calls the derived class's hooks. The room is asked for anew at each
 * step and is not stored.
 */
#include "game/interface/int_loupe/loupe_overlay.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

// The base copies the root name before setup is moved into setup_, as bases are initialized first.
LoupeOverlay::LoupeOverlay(LoupeSetup setup) : HudWidget(setup.root), setup_(std::move(setup)) {}

void LoupeOverlay::Init(int /*pos_z*/) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string& hub = world().hubs().interface.originhub;
  if (!scene.Exists(setup_.root)) LoadWidgetLayout(world(), setup_.path, hub);
  if (!scene.Exists(setup_.root)) return;
  // The root keeps the depth its layout gives it.
  scene.Attach(setup_.root, hub);
  // A repeated Init drops the earlier subscription first, so the widget holds one at most and
  // Destroy can release it.
  if (textures_ != platform::kNoSubscription) platform.bus().Unsubscribe(textures_);
  textures_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                       [](const Value&) {});
  show_ = false;
  // Must follow the layout load, since the hum's name is a parameter of the root.
  ReadHum();
  FillList();
  BindHandle();
}

void LoupeOverlay::ReadHum() {
  const Value hum = world().platform().scene().GetParam(setup_.root, kHumParam);
  hum_ = hum.is_string() ? hum.get<std::string>() : std::string();
  if (hum_.empty())
    world().log().Write(setup_.root + ": the layout names no device hum; the loupe is silent");
}

// Resetting the id makes a second call harmless to the bus: nothing is unsubscribed twice.
bool LoupeOverlay::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

void LoupeOverlay::BindHandle() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(setup_.handle)) return;
  const platform::OwnerId owner = platform.lifetime().Current();
  // The handlers keep pointers to the hooks inside setup_, so this object must outlive them. An
  // empty hook is skipped when the event arrives.
  const std::pair<InputEvent, std::function<void()>*> binds[] = {
      {InputEvent::DragStart, &setup_.start_drag},
      {InputEvent::Drag, &setup_.drag},
      {InputEvent::Drop, &setup_.drop}};
  for (const auto& [event, fn] : binds)
    scene.SetHandler(setup_.handle, event, platform::Handler{owner, [fn](const Value&) {
                                                               if (*fn) (*fn)();
                                                             }});
  scene.SetNum(setup_.handle, Num::input, 1.0);
  scene.SetNum(setup_.handle, Num::drag, 1.0);
}

std::string LoupeOverlay::RoomOnScreen() const {
  const auto* rooms = world().FindAs<RoomModule>(RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

// Does nothing unless the current room's name contains "rm_" and no composite window is open; an
// empty name fails the first test as well.
void LoupeOverlay::Show() {
  const std::string room = RoomOnScreen();
  Hubs& hubs = world().hubs();
  // Scenes and mini-games have no loupe view; a composite window covers the room.
  if (room.find("rm_") == std::string::npos || !hubs.interface.GetCurrentInv().empty()) return;
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  overlays::SetSwitches(scene, setup_.overlay, true);
  // Set before the fade starts, so IsShown is already true while the overlay is still coming in.
  show_ = true;
  const std::string view = ViewOf(room);
  // A room without a view still gets the overlay. With one, only x is zeroed and the view keeps
  // its y.
  if (scene.Attach(view, setup_.overlay)) {
    scene.SetNum(view, Num::pos_x, 0.0);
    overlays::SetSwitches(scene, view, true);
  }
  World* w = &world();
  // The hum starts when the fade-in ends. Its name is copied into the callback, so that callback
  // needs only the world and not this object.
  overlays::Animate(platform, setup_.overlay, Num::alp, 0.0, 1.0, kFadeTime, kFadeKind,
                    [w, hum = hum_] {
                      if (!hum.empty())
                        w->hubs().common_impl.PlayAudio("env", hum,
                                                        {.loop = 1, .fade_in = kHumFade});
                    });
}

// The fade runs from alpha 1 whatever the overlay shows now, and the callback holds this, so the
// widget must live until it ends.
bool LoupeOverlay::Hide() {
  overlays::Animate(world().platform(), setup_.overlay, Num::alp, 1.0, 0.0, kFadeTime, kFadeKind,
                    [this] { HideEnded(); });
  return true;
}

// The order matters: the view leaves the overlay before the overlay is switched off, and AfterHide
// comes last, when IsShown is already false. The room is the one on screen now, which may differ
// from the one at the call to Hide, and AfterHide may receive an empty name.
void LoupeOverlay::HideEnded() {
  const std::string room = RoomOnScreen();
  if (!hum_.empty()) world().hubs().common_impl.StopAudio("env", hum_, kHumFade);
  show_ = false;
  platform::SceneGraph& scene = world().platform().scene();
  const std::string view = ViewOf(room);
  if (!room.empty() && scene.Exists(view)) PutViewAway(room, view);
  overlays::SetSwitches(scene, setup_.overlay, false);
  AfterHide(room);
}

}  // namespace game
