/*
 * Gives the port hub four popup calls and lets a tap trigger what a mouse hover would. The two
 * inventory calls rebuild an object's input handlers so its press carries both jobs. The two show
 * calls set the hub's active_popup flag and start one shared timer, which clears the flag and
 * hides the popup.
 */
#include "game/levels/common/port/tap_popups.h"

#include <optional>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Handler;
using platform::InputEvent;
using platform::Value;

void TapPopups::Publish() {
  Port& port = world_.hubs().port;
  port.InventoryPopupInit = [this](const std::string& hub) { InventoryPopupInit(hub); };
  port.InventoryPopupItem = [this](const std::string& name) { InventoryPopupItem(name); };
  port.ShowPopUp = [this] { ShowPopUp(); };
  port.ShowPopUpHO = [this](const std::string& text_id) { ShowPopUpHO(text_id); };
}

// Calling this twice does not double the hover: the first call removed it, so a second finds only
// the merged click. InventoryPopupItem then stops here, while InventoryPopupInit wraps that click
// once more.
void TapPopups::Rewire(const std::string& name, bool without_hover) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::optional<Handler> hover = scene.GetHandler(name, InputEvent::MouseEnter);
  const std::optional<Handler> click = scene.GetHandler(name, InputEvent::MouseDown);
  if (!hover && !without_hover) return;
  if (hover || click) {
    // The merged handler belongs to the click's owner, or to the hover's owner when there was no
    // click.
    const platform::OwnerId owner = click ? click->owner : hover->owner;
    // Both handlers are captured by value because the stored originals are replaced or removed
    // here.
    scene.SetHandler(name, InputEvent::MouseDown,
                     Handler{owner, [hover, click](const Value& sender) {
                               if (hover && hover->fn) hover->fn(sender);
                               if (click && click->fn) click->fn(sender);
                             }});
  }
  scene.SetHandler(name, InputEvent::MouseEnter, std::nullopt);
  scene.SetHandler(name, InputEvent::MouseLeave, std::nullopt);
}

void TapPopups::InventoryPopupInit(const std::string& hub) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(hub)) {
    world_.log().Write(fmt::format("port.InventoryPopupInit: no object '{}'", hub));
    return;
  }
  for (const std::string& child : scene.ChildNames(hub)) Rewire(child, true);
}

void TapPopups::InventoryPopupItem(const std::string& name) {
  if (!world_.platform().scene().Exists(name)) {
    world_.log().Write(fmt::format("port.InventoryPopupItem: no object '{}'", name));
    return;
  }
  Rewire(name, false);
}

void TapPopups::ShowPopUp() {
  Port& port = world_.hubs().port;
  port.active_popup = true;
  // The end callback holds the world and not this object.
  World* w = &world_;
  // Starting it again replaces the running time.
  if (!world_.platform().timers().Start(kTimer, kShowSeconds, [w] {
        w->hubs().port.active_popup = false;
        w->hubs().interface.PopupHide();
      }))
    world_.log().Write(fmt::format("port.ShowPopUp: the popup timer '{}' is missing", kTimer));
}

void TapPopups::ShowPopUpHO(const std::string& text_id) {
  world_.hubs().port.active_popup = true;
  world_.hubs().interface.PopupShow(text_id, {});
  ShowPopUp();
}

}  // namespace game
