#include "game/levels/common/tutorial/tutorial.h"

#include "game/shared/world.h"

namespace game {

void Tutorial::Publish() { (void)world_; }

void Tutorial::Init() {}

}  // namespace game
