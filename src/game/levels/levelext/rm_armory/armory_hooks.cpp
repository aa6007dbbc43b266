// The armory says everything in its rows: no hook of its own.
#include "game/levels/levelext/rm_armory/armory.h"

namespace game::levelext {

Armory::Armory() : RoomBase(kRoom) {}

}  // namespace game::levelext
