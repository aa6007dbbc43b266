#include "game/levels/menu/menu_modules.h"

namespace game {

void RegisterMenuModules(platform::ModuleRegistry& registry) {
  (void)registry;
}

}  // namespace game
