/*
 * Wraps a chapter's item set-up: BeginInventory creates the deploy window, and EndInventory
 * finishes with counters, popup, video sizing and interface fix-up.
 */
#include "game/levels/common/composite/inventory_setup.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void BeginInventory(World& world, const InventorySetUp& setup) {
  world.hubs().common_impl.DeployInvCreatePlus(setup.chapter);
}

void EndInventory(World& world, const InventorySetUp& setup) {
  Hubs& hubs = world.hubs();
  hubs.common_impl.InvCreateCounter(setup.counters);
  // Chapter "x" gives the popup hub "x_inv_hub".
  hubs.port.InventoryPopupInit(setup.chapter + "_inv_hub");
  hubs.port.VideoResizeInRoom(setup.module);
  hubs.port.fixUI();
}

}  // namespace game
