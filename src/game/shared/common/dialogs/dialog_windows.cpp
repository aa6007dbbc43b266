#include "game/shared/common/dialogs/dialog_windows.h"

#include "game/shared/world.h"

namespace game {

void DialogWindows::Publish(const GameModule::OperationDefiner& define) {
  (void)world_;
  (void)define;
}

void DialogWindows::Init() {}

}  // namespace game
