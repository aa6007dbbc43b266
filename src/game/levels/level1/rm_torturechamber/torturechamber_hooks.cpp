// The chamber's hooks: the crack's puzzle, and the entrance whose event is
// set only when its animation ends.
#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kFirstVisit = "opn_torturechamber";

}  // namespace

TortureChamber::TortureChamber() : RoomBase(kRoom) {
  AddHook("crack_start", [this] { crack_.Start(); });
}

bool TortureChamber::Init() {
  crack_.Attach(world(), Later({steps::CutScene("outro")}));
  return RoomBase::Init();
}

bool TortureChamber::Open() {
  if (!IsExpedition() && !Done(kFirstVisit)) RunSteps({steps::Sequence("entrance")});
  return RoomBase::Open();
}

}  // namespace game::level1
