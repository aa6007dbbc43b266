/*
 * Opens and closes the map by driving the scene graph, the modal list and the look's fades. Show
 * and Hide flip open_ at once and start a fade; the look reports the fade's end through
 * EventAnimEnd, which finishes the change in ShowEnded or HideEnded. The handlers set up by Init
 * reach the look by name through the world, so Init has to run before the map can open or follow
 * the platform's notices.
 */
#include "game/shared/interface/widgets/int_map/map_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_map/map_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

MapWidget::MapWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Show", [this](const Value&) { Show(); });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("Close", [this](const Value&) { Close(); });
}

MapLookCalls* MapWidget::Look() const { return world().FindAs<MapLookCalls>(MapLookCalls::kName); }

void MapWidget::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("map", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  platform::SceneGraph& scene = world().platform().scene();
  // Detached until the first opening; closed, the root shows nothing.
  if (scene.Exists(MapLookCalls::kName)) scene.Detach(MapLookCalls::kName);
  scene.SetNum(kName, Num::visible, 0.0);
  scene.SetNum(kName, Num::input, 0.0);
  open_ = false;
  Subscribe();
}

void MapWidget::Subscribe() {
  // Drops the earlier ids first, so a repeated Init leaves one handler per notice instead of two.
  Destroy();
  platform::MessageBus& bus = world().platform().bus();
  World* w = &world();
  textures_ = bus.Subscribe(std::string(platform::notices::kTexturesReloaded),
                            [w](const Value&) { w->hubs().interface.WideScreenUpdate("map"); });
  game_mode_ = bus.Subscribe(std::string(platform::notices::kGameMode), [w](const Value&) {
    // The look is searched for at each notice instead of being kept, so a notice that comes while
    // no look is loaded does nothing.
    if (auto* look = w->FindAs<MapLookCalls>(MapLookCalls::kName)) look->UpdateGameMode();
  });
}

bool MapWidget::Destroy() {
  platform::MessageBus& bus = world().platform().bus();
  // Each id goes back to kNoSubscription, which makes a second call harmless and lets Subscribe
  // start from here.
  for (platform::SubscriptionId* id : {&textures_, &game_mode_}) {
    if (*id != platform::kNoSubscription) bus.Unsubscribe(*id);
    *id = platform::kNoSubscription;
  }
  return true;
}

void MapWidget::SetInMap(int value) { world().hubs().common_impl.SetInMap(value); }

void MapWidget::Show() {
  MapLookCalls* look = Look();
  platform::SceneGraph& scene = world().platform().scene();
  // open_ turns true before the fade ends, so a second Show during the fade returns here and adds
  // no second modal entry. Without a look the map stays closed.
  if (open_ || !look || !scene.Exists(kName)) return;
  open_ = true;
  scene.SetNum(kName, Num::visible, 1.0);
  scene.SetNum(kName, Num::alp, 0.0);
  if (scene.Exists(MapLookCalls::kName)) scene.Attach(MapLookCalls::kName, kName);
  SetInMap(1);
  if (scene.Exists(kLookRoot)) overlays::SetSwitches(scene, kLookRoot, true);
  if (scene.Exists(kShield)) overlays::SetInput(scene, kShield, true);
  world().hubs().interface.AddIntToList(std::string(kName));
  if (scene.Exists(kContent)) overlays::SetInput(scene, kContent, true);
  look->ShowAnim("show");
}

// A second close while closing changes nothing: the modal list is popped once.
bool MapWidget::Hide() {
  if (!open_) return true;
  open_ = false;
  platform::SceneGraph& scene = world().platform().scene();
  // The game leaves the map state when the fade starts, not when it ends. The content stops taking
  // input at once, while the shield keeps taking it until the root is switched off in HideEnded.
  SetInMap(0);
  if (scene.Exists(kContent)) overlays::SetInput(scene, kContent, false);
  if (scene.Exists(kShield)) overlays::SetInput(scene, kShield, true);
  world().hubs().interface.RemoveIntFromList();
  // With no look there is no fade and so no end report; the closing steps must then run directly,
  // or the root would stay visible with its input on.
  if (MapLookCalls* look = Look())
    look->HideAnim("hide");
  else
    HideEnded();
  return true;
}

// The ids are the ones Show and Hide handed to the look; other ids are ignored.
void MapWidget::EventAnimEnd(const std::string& event_id) {
  if (event_id == "show") ShowEnded();
  if (event_id == "hide") HideEnded();
}

void MapWidget::ShowEnded() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kContent)) overlays::SetInput(scene, kContent, true);
  if (scene.Exists(kShield)) overlays::SetInput(scene, kShield, false);
}

// Undoes what Show set up: the look is switched off and detached before its graphics are released,
// and the root goes invisible last.
void MapWidget::HideEnded() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kContent)) overlays::SetInput(scene, kContent, false);
  if (scene.Exists(kLookRoot)) overlays::SetSwitches(scene, kLookRoot, false);
  if (scene.Exists(MapLookCalls::kName)) scene.Detach(MapLookCalls::kName);
  ReleaseGraphics();
  if (scene.Exists(kName)) {
    scene.SetNum(kName, Num::visible, 0.0);
    scene.SetNum(kName, Num::input, 0.0);
  }
}

// They load again at the next opening.
void MapWidget::ReleaseGraphics() {
  // Graphics are unloaded on devices only; elsewhere closing the map leaves them loaded.
  if (!overlays::OnDevice(world())) return;
  platform::NativeBridge& bridge = world().platform().bridge();
  bridge.Call("unloadGraphics", Value{{"object", std::string(MapLookCalls::kName)}});
  bridge.Call("releaseUnusedResources", Value::object());
}

}  // namespace game
