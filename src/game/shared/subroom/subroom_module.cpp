#include "game/shared/subroom/subroom_module.h"

#include "game/shared/module_paths.h"
#include "game/shared/world.h"

namespace game {

void SubroomModule::Init() {
  current_.reset();
  subroom_list_.clear();
  pos_list_.clear();
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kZoneLayer)) scene.Attach(kZoneLayer, platform::roots::kLevel);
  if (auto* look = dynamic_cast<ServiceModule*>(world().LoadModule(paths::kSubroomImpl)))
    look->Init();
  else
    world().log().Write("subroom.Init: the zone look subroom_impl is not present; skipped");
}

}  // namespace game
