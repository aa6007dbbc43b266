// The broken astral square's hooks: the portal zone closed once by the
// power's pick-up and the tree's shining bird taken on leaving.
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare.h"

namespace game::levelext {

BrokenAstralSquare::BrokenAstralSquare() : RoomBase(kRoom) { RegisterHooks(); }

void BrokenAstralSquare::RegisterHooks() {
  AddHook("stop_music", [this] { Act().StopMusic(); });
  // The completion check of the pick-up may have closed the zone already;
  // a second close would run its hide and its Close hook again.
  AddHook("portal_close_once", [this] {
    if (Act().ZoneClosable()) Act().CloseZone();
  });
  AddHook("take_bird_on_leaving", [this] {
    if (Done("use_otherworldbird") && !Done("get_shiningbird")) RunGet("get_shiningbird");
  });
  AddTest("spirit_pending",
          [this] { return Done("get_powerofadamini") && !Done("see_spiritappearance"); });
}

}  // namespace game::levelext
