#include "game/levels/common/handlers/hud_handlers.h"

#include "game/shared/world.h"

namespace game {

void HudHandlers::Publish() { (void)world_; }

void HudHandlers::Init() {}

}  // namespace game
