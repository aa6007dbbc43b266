#include "game/levels/common/interaction/interaction_rules.h"

#include "game/shared/world.h"

namespace game {

void InteractionRules::Publish() { (void)world_; }

void InteractionRules::Init() {}

}  // namespace game
