#include "game/levels/common/services/progress_services.h"

#include "game/shared/world.h"

namespace game {

void ProgressServices::Publish() { (void)world_; }

void ProgressServices::Init() {}

}  // namespace game
