// The forest's hook: the summoning's end, the flash once the third item
// lies on the platform; the use's joint then sends the player to the duel.
#include "game/levels/level2/rm_forest2/forest2.h"

namespace game::level2 {

Forest2::Forest2() : RoomBase(kRoom) {
  AddWaitingHook("summoning", [this](StepFn done) {
    RunSteps({steps::Play(kFlash, "aud_memoryrune_light")}, std::move(done));
  });
}

}  // namespace game::level2
