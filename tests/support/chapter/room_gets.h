#pragma once
// A stand-in for a room's get handler: the get adds its item, and the parts
// of a counted item go all to one slot with its counter.
#include <initializer_list>
#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace testing_support {

// counted: the counted items by slot name less "inv_" (e.g. "thorns44"); a
// get of any of their parts fills that slot.
inline void SubscribeRoomGet(game::World& w, const std::string& event,
                             std::initializer_list<const char*> counted) {
  std::string item = "inv_" + event.substr(4);
  std::string counter;
  for (const char* name : counted) {
    const std::string slot = std::string("inv_") + name;
    if (!item.starts_with(slot.substr(0, slot.size() - 2))) continue;
    item = slot;
    counter = name;
  }
  w.hubs().cmn.AddSubscriber(
      event,
      [&w, item, counter] {
        w.hubs().interface.InventoryItemAdd(item, {});
        if (!counter.empty()) w.hubs().common_impl.CountInv(counter);
      },
      std::nullopt);
}

}  // namespace testing_support
