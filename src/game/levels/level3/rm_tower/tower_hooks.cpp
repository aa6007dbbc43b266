// The tower's hooks: the swap game's start, its win handed over to the
// win sequence, the live-only zone and room steps of that win, and the
// first visit's hint, which stands in the medium's room.
#include "game/levels/level3/rm_tower/tower.h"

#include "game/shared/world.h"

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
  // Set done without firing, then the room's step and the zone's.
  AddHook("stone_done", [this] {
    const std::string win = kSwapWin;
    Act().SetDone(win);
    Act().Call(win + "_loc");
    Act().Call(win + "_zz", std::string(kStone));
  });
}

void Tower::DefineOperations() {
  DefineOperation("win_ghostlystone3_init", [this](const platform::Value&) { swap_.Init(); });
  DefineOperation("win_ghostlystone3_skip", [this](const platform::Value&) { swap_.Skip(); });
  DefineOperation("win_ghostlystone3_reset", [this](const platform::Value&) { swap_.Reset(); });
  DefineOperation("win_ghostlystone3",
                  [this](const platform::Value&) { RunSteps({steps::Sequence(kSwapWin)}); });
}

bool Tower::Init() {
  const bool ok = RoomBase::Init();
  const ContentActions act = Act();
  const std::string win = kSwapWin;
  act.Subscribe(win + "_zz", Later({steps::Sequence("stone_risen_zone")}), std::string(kStone));
  act.Subscribe(win + "_loc", Later({steps::Sequence("stone_risen_room")}), Name());
  return ok;
}

}  // namespace game::level3
