#pragma once
// Loads a widget module's layout: the scene data kept in the folder named
// after the module ("assets/interface/int_lock" -> interface/int_lock/scene.json).
#include <string>
#include <string_view>

namespace game {

class World;

// False (with a trace line) when the layout cannot be loaded.
bool LoadWidgetLayout(World& world, std::string_view module_path, std::string_view parent);

// A widget core's root `name`, its layout loaded under the HUD layer root
// when it is not there yet; false when the layout brings no such root.
bool EnsureWidgetRoot(World& world, std::string_view name, std::string_view module_path);
// Hangs the root under the HUD layer root at depth `pos_z`.
void PlaceWidgetRoot(World& world, std::string_view name, int pos_z);
// As PlaceWidgetRoot, then into `slot` of another widget's layout at the same
// depth; without that slot the root stays under the HUD root (a trace line).
void PlaceWidgetInSlot(World& world, std::string_view name, std::string_view slot, int pos_z);

}  // namespace game
