// What events take away for good, gone again as the room opens.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/world.h"

namespace game {

void RoomBase::DropGoneOnceDone() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const GoneOnceDone& row : Spec().gone_once_done) {
    if (!IsExpedition() && !Done(row.event)) continue;
    // The event's own steps may have taken them already.
    for (const std::string& object : row.objects)
      if (scene.Exists(object)) scene.Delete(object);
  }
}

}  // namespace game
