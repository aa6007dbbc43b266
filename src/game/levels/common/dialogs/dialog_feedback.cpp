#include "game/levels/common/dialogs/dialog_feedback.h"

#include "game/shared/world.h"

namespace game {

void DialogFeedback::Publish() { (void)world_; }

void DialogFeedback::Init() {}

}  // namespace game
