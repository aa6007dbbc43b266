#include "game/levels/common/handlers/hud_handlers.h"

#include "game/shared/world.h"

namespace game {

void HudHandlers::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void HudHandlers::Init() {}

}  // namespace game
