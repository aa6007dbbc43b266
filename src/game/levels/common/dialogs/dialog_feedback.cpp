#include "game/levels/common/dialogs/dialog_feedback.h"

#include "game/shared/world.h"

namespace game {

void DialogFeedback::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void DialogFeedback::Init() {}

}  // namespace game
