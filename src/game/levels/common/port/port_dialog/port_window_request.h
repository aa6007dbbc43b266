#pragma once
// The game's side of the native bridge's port-window operation: kind
// "dialog" or "loading", an action, and the dialog's name for "dialog".
#include <string_view>

namespace game {

class World;

void AskPortWindow(World& world, std::string_view kind, std::string_view action,
                   std::string_view name = {});

}  // namespace game
