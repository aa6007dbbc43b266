#include "game/levels/common/services/progress_services.h"

#include "game/shared/world.h"

namespace game {

void ProgressServices::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void ProgressServices::Init() {}

}  // namespace game
