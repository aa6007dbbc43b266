#include "game/levels/common/tutorial/tutorial.h"

#include "game/shared/world.h"

namespace game {

void Tutorial::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void Tutorial::Init() {}

}  // namespace game
