// The square's hooks: what its rows cannot state. Its room-view use has a
// key of its own in `room_events`, which no completion check reads.
#include "game/levels/level2/rm_villagesquare/villagesquare.h"


namespace game::level2 {

VillageSquare::VillageSquare() : RoomBase(kRoom) {}

bool VillageSquare::Init() {
  if (!RoomBase::Init()) return false;
  room_events["zz_villagesquare"] = {"use_submissivemark"};
  return true;
}

}  // namespace game::level2
