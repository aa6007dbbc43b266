#pragma once
// The calls every chapter's inventory module makes around its items: the
// deploy window before them, the counters and the phone's popup after.
#include <map>
#include <string>

namespace game {

class World;

struct InventorySetUp {
  std::string chapter;
  // The inventory module's own name, for the phone's video sizing.
  std::string module;
  // Counted items by name and their number of parts.
  std::map<std::string, int> counters;
};

void BeginInventory(World& world, const InventorySetUp& setup);
void EndInventory(World& world, const InventorySetUp& setup);

}  // namespace game
