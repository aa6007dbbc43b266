#include "game/levels/common/hints/hint_rules.h"

#include "game/shared/world.h"

namespace game {

void HintRules::Publish() { (void)world_; }

void HintRules::Init() {}

}  // namespace game
