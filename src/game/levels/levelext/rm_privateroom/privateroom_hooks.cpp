// The private room's hooks: the scrolls zone's PreClose, which takes the
// scroll along once the tranquility rune is taken; its zone is still the
// open one, so the scroll's zone step runs at once.
#include "game/levels/levelext/rm_privateroom/privateroom.h"

namespace game::levelext {

PrivateRoom::PrivateRoom() : RoomBase(kRoom) {}

ZoneHooks PrivateRoom::ScrollsHooks() {
  return {.PreClose = [this] {
    if (Done("get_tranquilityrune") && !Done("get_scroll4")) RunGet("get_scroll4");
  }};
}

}  // namespace game::levelext
