#include "game/levels/common/hints/hint_rules.h"

#include "game/shared/world.h"

namespace game {

void HintRules::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void HintRules::Init() {}

}  // namespace game
