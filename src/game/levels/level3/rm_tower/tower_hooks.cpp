// The tower's hooks: the swap game's start and its win handed over to the
// win sequence.
#include "game/levels/level3/rm_tower/tower.h"

namespace game::level3 {

Tower::Tower() : RoomBase(kRoom), swap_(*this, [this] { RunSteps({steps::Sequence(kSwapWin)}); }) {
  RegisterHooks();
  DefineOperations();
}

void Tower::RegisterHooks() {
  AddHook("stone_start", [this] {
    swap_.Init();
    swap_.MakePlayable();
  });
  AddHook("stone_hide", [this] { Act().HideMiniGame(GhostlyStoneSwap::kName); });
  AddHook("stone_done", [this] { SetWonLive(kSwapWin, kStone); });
}

void Tower::DefineOperations() {
  DefinePuzzleOperations(kSwapWin, {.init = [this] { swap_.Init(); },
                                    .skip = [this] { swap_.Skip(); },
                                    .reset = [this] { swap_.Reset(); },
                                    .win = [this] { RunSteps({steps::Sequence(kSwapWin)}); }});
}

}  // namespace game::level3
