#include "game/shared/room/room_module.h"

#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

void RoomModule::Init() {
  current_.reset();
  event_anim_end_.clear();
  is_autosave_ = false;
  if (auto* look = dynamic_cast<ServiceModule*>(world().LoadModule(paths::kRoomImpl)))
    look->Init();
  else
    world().log().Write("room.Init: the transition look room_impl is not present; skipped");
}

}  // namespace game
