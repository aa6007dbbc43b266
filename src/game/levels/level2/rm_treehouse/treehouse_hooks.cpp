// The tree house's hooks: the symbol pairs' start and end, and the wood
// spirit taken at the collar's end whatever its state.
#include "game/levels/level2/rm_treehouse/treehouse.h"

namespace game::level2 {

TreeHouse::TreeHouse() : RoomBase(kRoom) { RegisterHooks(); }

void TreeHouse::RegisterHooks() {
  AddHook("pairs_start", [this] { pairs_.Start(); });
  AddHook("take_woodspirit", [this] { RunGet("get_woodspirit"); });
}

bool TreeHouse::Init() {
  const bool ok = RoomBase::Init();
  pairs_.Define(Later({steps::CutScene("outro")}));
  return ok;
}

}  // namespace game::level2
