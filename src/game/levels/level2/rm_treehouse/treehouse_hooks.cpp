// The tree house's hooks: the symbol pairs' start, the wood spirit taken at
// the collar's end whatever its state, the dark first entry, and the win's
// own room and zone steps, which no walkthrough row names.
#include "game/levels/level2/rm_treehouse/treehouse.h"

#include "game/shared/world.h"

namespace game::level2 {

namespace {

constexpr const char* kFirstVisit = "opn_treehouse";

}  // namespace

TreeHouse::TreeHouse() : RoomBase(kRoom) { RegisterHooks(); }

void TreeHouse::RegisterHooks() {
  AddHook("pairs_start", [this] { pairs_.Start(); });
  AddHook("take_woodspirit", [this] { RunGet("get_woodspirit"); });
}

bool TreeHouse::Init() {
  const bool ok = RoomBase::Init();
  const std::string win = kPairsWin;
  const ContentActions act = Act();
  act.Subscribe(win + "_loc", Later({steps::CheckZone(kTrunk)}), Name());
  act.Subscribe(
      win + "_zz", [] {}, std::string(kTrunk));
  pairs_.Define(Later({steps::CutScene("outro")}));
  return ok;
}

bool TreeHouse::Open() {
  if (!IsExpedition() && !Done(kFirstVisit)) RunSteps({steps::Sequence("entrance")});
  return RoomBase::Open();
}

}  // namespace game::level2
