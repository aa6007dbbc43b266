#include "game/shared/common/dialogs/dialog_windows.h"

#include "game/shared/world.h"

namespace game {

void DialogWindows::Publish() { (void)world_; }

void DialogWindows::Init() {}

}  // namespace game
