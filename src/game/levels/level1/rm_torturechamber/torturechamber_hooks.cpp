// The chamber's hooks: the crack's puzzle.
#include "game/levels/level1/rm_torturechamber/torturechamber.h"

namespace game::level1 {

TortureChamber::TortureChamber() : RoomBase(kRoom) {
  AddHook("crack_start", [this] { crack_.Start(); });
}

bool TortureChamber::Init() {
  crack_.Attach(world(), Later({steps::CutScene("outro")}));
  return RoomBase::Init();
}

}  // namespace game::level1
