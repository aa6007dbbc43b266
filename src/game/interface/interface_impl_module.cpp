/*
 * Fills the HUD facade with the operations of the custom widgets when Init runs. The lock's
 * operations look their widget up at each call, so they can be installed before it is added, and a
 * call without it does nothing. They capture the module itself, which must therefore live as long
 * as the facade may call them.
 */
#include "game/interface/interface_impl_module.h"

#include <fmt/format.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/interface/int_taskminipanel/taskminipanel_block.h"
#include "game/shared/hubs.h"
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
  // Owned by the module because the operations that Publish installs keep a pointer to this
  // object; it must not be destroyed while they can still be called.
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

GameModule* InterfaceImplModule::Present(std::string_view widget) const {
  return world().Find(widget);
}

// Called by Widget when a module is present under the name but fails the cast. A widget that was
// not added is passed over without a log line.
void InterfaceImplModule::Refused(std::string_view widget, std::string_view calls) const {
  world().log().Write(fmt::format("interface_impl: {} does not take {}; skipped", widget, calls));
}

void InterfaceImplModule::DefineLock() {
  Interface& hub = world().hubs().interface;
  const std::string name(LockWidget::kName);
  // The lock lies above the windows and texts whatever the caller wants.
  hub.LockAdd = [this, name] { Add(InterfaceWidget_Lock, LockWidget::kPath, name, kLockZ); };
  hub.LockShow = [this] {
    if (auto* lock = Widget<LockWidget>(LockWidget::kName)) lock->Show();
  };
  hub.LockHide = [this] {
    if (auto* lock = Widget<LockWidget>(LockWidget::kName)) lock->Hide();
  };
  hub.CustomLockShow = [this](const std::string& layer) {
    if (auto* lock = Widget<LockWidget>(LockWidget::kName)) lock->CustomShow(layer);
  };
  hub.CustomLockHide = [this](const std::string& layer) {
    if (auto* lock = Widget<LockWidget>(LockWidget::kName)) lock->CustomHide(layer);
  };
}

}  // namespace game
