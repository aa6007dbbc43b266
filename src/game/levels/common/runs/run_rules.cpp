#include "game/levels/common/runs/run_rules.h"

#include "game/shared/world.h"

namespace game {

void RunRules::Publish() { (void)world_; }

void RunRules::Init() {}

}  // namespace game
