#include "game/levels/common/runs/run_rules.h"

#include "game/shared/world.h"

namespace game {

void RunRules::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void RunRules::Init() {}

}  // namespace game
