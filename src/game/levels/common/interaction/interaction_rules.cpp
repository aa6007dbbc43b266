#include "game/levels/common/interaction/interaction_rules.h"

#include "game/shared/world.h"

namespace game {

void InteractionRules::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void InteractionRules::Init() {}

}  // namespace game
