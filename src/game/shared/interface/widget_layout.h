#pragma once
// Loads a widget module's layout: the scene data kept in the folder named
// after the module ("assets/interface/int_lock" -> interface/int_lock/scene.json).
#include <string>
#include <string_view>

namespace game {

class World;

// False (with a trace line) when the layout cannot be loaded.
bool LoadWidgetLayout(World& world, std::string_view module_path, std::string_view parent);

}  // namespace game
