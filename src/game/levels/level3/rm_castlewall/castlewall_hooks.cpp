// The castle wall's hooks: the music stop of its zooms, the caretaker's
// approach as a named operation for the weakening mace, the door's exit
// outside the expedition, and the room's own key in `room_events`, which no
// completion check reads.
#include "game/levels/level3/rm_castlewall/castlewall.h"

namespace game::level3 {

CastleWall::CastleWall() : RoomBase(kRoom) { RegisterHooks(); }

void CastleWall::RegisterHooks() {
  AddHook("stop_music", [this] { Act().StopMusic(); });
  DefineOperation(kApproach,
                  [this](const platform::Value&) { RunSteps({steps::Sequence(kApproach)}); });
}

bool CastleWall::Init() {
  if (!RoomBase::Init()) return false;
  room_events["zz_castlewall"] = {"use_weakeningmace"};
  const ContentActions act = Act();
  for (const char* event : {"use_picklock", "use_picklock_loc"})
    act.Subscribe(event, [this] { ExitOpened(); }, std::string(kRoom));
  return true;
}

void CastleWall::ExitOpened() {
  if (IsExpedition()) return;
  ApplyEndState(world(), {GateOn(kExit), Glow(kExitGlow)});
}

}  // namespace game::level3
