#include "game/interface/interface_impl_module.h"

#include <fmt/format.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {
constexpr int kLockZ = 1490;
}  // namespace

void InterfaceImplModule::Init() {
  PublishFrameGrids(world());
  DefineLock();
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
  hub.LockAdd = [this, name] {
    world().hubs().interface.CustomWidgetAdd(InterfaceWidget_Lock, std::string(LockWidget::kPath),
                                             name, kLockZ);
  };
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
