// The sky square's hooks: the tree zone closed once for the spirit and the
// dialogue's hint in the square.
#include "game/levels/level3/rm_skysquare/skysquare.h"

namespace game::level3 {

SkySquare::SkySquare() : RoomBase(kRoom) { RegisterHooks(); }

void SkySquare::RegisterHooks() {
  // The completion check fired with the pick-up may have closed it already.
  AddHook("tree_close_once", [this] {
    if (Act().InZone()) Act().CloseZone();
  });
  AddHook("release_unused", [this] { Act().ReleaseUnused(); });
}

bool SkySquare::Init() {
  const bool ok = RoomBase::Init();
  // Theresa's dialogue starts by itself in the square: its hint leads there.
  Act().Hint("dlg_theresa2", ClickHint(kRoom, "gzz_skysquare_theresa"));
  return ok;
}

}  // namespace game::level3
