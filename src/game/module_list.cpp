#include "game/module_list.h"

#include <memory>

#include "game/levels/common/common_impl.h"
#include "game/levels/common/ld_impl/ld_impl.h"
#include "game/levels/common/room_impl/room_impl.h"
#include "game/levels/common/subroom_impl/subroom_impl.h"
#include "game/shared/module_paths.h"
#include "game/shared/common/common_module.h"
#include "game/shared/interface/interface_module.h"
#include "game/interface/interface_impl_module.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/interface/int_blackbartext_impl/blackbartext_look.h"
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_widget.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#endif

namespace game {

namespace {

template <typename T>
void Add(platform::ModuleRegistry& registry, std::string_view path) {
  registry.Register(std::string(path), [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterModules(platform::ModuleRegistry& registry) {
  (void)registry;
  Add<CommonModule>(registry, paths::kCommon);
  Add<RoomModule>(registry, paths::kRoom);
  Add<SubroomModule>(registry, paths::kSubroom);
  Add<InterfaceModule>(registry, paths::kInterface);
  Add<InterfaceImplModule>(registry, paths::kInterfaceImpl);
  Add<LockWidget>(registry, LockWidget::kPath);
  Add<BlackBarTextWidget>(registry, BlackBarTextWidget::kPath);
  Add<BlackBarTextLook>(registry, BlackBarTextLook::kPath);
#ifdef HOG_CHEATS
  Add<CheaterModule>(registry, paths::kCheater);
#endif
  Add<CommonImplModule>(registry, paths::kCommonImpl);
  Add<LdImpl>(registry, paths::kLdImpl);
  Add<RoomImplModule>(registry, paths::kRoomImpl);
  Add<SubroomImplModule>(registry, paths::kSubroomImpl);
}

}  // namespace game
