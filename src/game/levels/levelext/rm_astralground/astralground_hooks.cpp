// The astral ground's hooks: the flute's and the destroyer's pick-ups, which
// fire their event before they set it done (their handlers then see the
// other one alone).
#include "game/levels/levelext/rm_astralground/astralground.h"

#include <string>

namespace game::levelext {

Astralground::Astralground() : RoomBase(kRoom) {
  for (const char* event : {"get_defensedestroyer", "get_flute4"})
    AddHook(std::string("fire_") + event, [this, event] { Act().Call(event); });
}

}  // namespace game::levelext
