// The sky square's hooks: the tree's search start and its heart given at
// the win, the tree zone closed once for the spirit, the whip place and fight gate gone after the
// fight, the first visit's hint in the tower and the dialogue's hint in the square.
#include "game/levels/level3/rm_skysquare/skysquare.h"

#include "game/shared/world.h"

namespace game::level3 {

SkySquare::SkySquare() : RoomBase(kRoom) { RegisterHooks(); }

void SkySquare::RegisterHooks() {
  AddHook("tree_start", [this] { search_.Start(); });
  // The completion check fired with the pick-up may have closed it already.
  AddHook("tree_close_once", [this] {
    if (Act().InZone()) Act().CloseZone();
  });
  AddHook("release_unused", [this] { world().platform().ReleaseUnused(); });
}

bool SkySquare::Init() {
  const std::string win = TreeOfLifeSearch::kWinEvent;
  Act().Subscribe(
      win,
      [this, win] {
        if (Done(win)) Act().GiveItem({.item = "inv_heartofdarkness", .from = "spr_treeoflife3_heartofdarkness"});
      },
      std::nullopt);
  const bool ok = RoomBase::Init();
  search_.Define();
  // Theresa's dialogue starts by itself in the square: its hint leads there.
  Act().Hint("dlg_theresa2", ClickHint(kRoom, "gzz_skysquare_theresa"));
  return ok;
}

bool SkySquare::PreOpen() {
  RoomBase::PreOpen();
  if (Done(kFightWin) || IsExpedition()) {
    // The whip's use and the fight's win may have taken them already.
    platform::SceneGraph& scene = world().platform().scene();
    for (const char* name : {kWhipPlace, kFightGate})
      if (scene.Exists(name)) scene.Delete(name);
  }
  return true;
}

}  // namespace game::level3
