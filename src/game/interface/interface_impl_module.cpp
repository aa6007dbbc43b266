#include "game/interface/interface_impl_module.h"

#include <fmt/format.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/interface/int_taskminipanel/taskminipanel_block.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {
constexpr int kLockZ = 1490;
}  // namespace

// The mini task panel's operations are installed by that panel's own part.
void InterfaceImplModule::Init() {
  PublishFrameGrids(world());
  DefineDialogHint();
  DefineLoupes();
  DefineLock();
  key_tasks_ = std::make_unique<KeyTasks>(world());
  key_tasks_->Publish();
  DefineAchievements();
  DefineCollectibles();
  DefineChangeDifficulty();
  DefineMiniHo();
  PublishTaskMiniPanel(world());
  DefineCluePopup();
}

void InterfaceImplModule::Add(std::string_view type, std::string_view path,
                              std::string_view module, std::optional<int> z) {
  world().hubs().interface.CustomWidgetAdd(type, std::string(path), std::string(module), z);
}

void InterfaceImplModule::Forward(std::string_view widget, std::string_view op,
                                  const Value& args) {
  const GameModule* module = world().Find(widget);
  if (module && !module->CallOperation(op, args))
    world().log().Write(fmt::format("interface_impl: {} has no operation {}; skipped", widget, op));
}

void InterfaceImplModule::DefineLock() {
  Interface& hub = world().hubs().interface;
  const std::string name(LockWidget::kName);
  // The lock lies above the windows and texts whatever the caller wants.
  hub.LockAdd = [this, name] { Add(InterfaceWidget_Lock, LockWidget::kPath, name, kLockZ); };
  hub.LockShow = [this, name] { Forward(name, "Show"); };
  hub.LockHide = [this, name] { Forward(name, "Hide"); };
  hub.CustomLockShow = [this, name](const std::string& lock) {
    Forward(name, "CustomShow", Value::array({lock}));
  };
  hub.CustomLockHide = [this, name](const std::string& lock) {
    Forward(name, "CustomHide", Value::array({lock}));
  };
}

}  // namespace game
