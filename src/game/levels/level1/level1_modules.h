#pragma once
// Chapter 1's own registration list.
#include "game/shared/replays/replay_catalogue.h"
#include "platform/module_registry.h"

namespace game {

void RegisterLevel1Modules(platform::ModuleRegistry& registry);
// Chapter 1's scenes, mini-games and rooms for the menu's two replay modes.
void AddLevel1Replays(ReplayCatalogue& replays);

}  // namespace game
