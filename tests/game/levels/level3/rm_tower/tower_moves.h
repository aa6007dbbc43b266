#pragma once
// The tower's own moves and reads: the swap game's stones, its saved order
// and the state a game reaches. The one place its tests name the room's class.
#include <string>

#include "game/levels/level3/rm_tower/tower.h"
#include "game/levels/level3/rm_tower/tower_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline game::level3::GhostlyStoneSwap& SwapOf(RoomChapterRig& rig) {
  return rig.As<game::level3::Tower>()->Swap();
}
inline std::string StoneSprite(int stone) {
  return game::level3::GhostlyStoneSwap::Stone(stone);
}
inline void ClickStone(RoomChapterRig& rig, int stone, double settle = 0.5) {
  rig.Click(StoneSprite(stone), settle);
}
inline platform::Value SavedOrder(RoomChapterRig& rig) {
  const platform::Value& extra = rig.progress().events["win_ghostlystone3"].extra;
  return extra.is_object() && extra.contains("state") ? extra["state"] : platform::Value();
}
// Where a stone stands, as a position number; 0 when on none.
inline int StandsOn(RoomChapterRig& rig, int stone) {
  const std::string name = StoneSprite(stone);
  for (int p = 1; p <= game::level3::GhostlyStoneSwapModel::kStones; ++p) {
    const std::string pos = game::level3::GhostlyStoneSwap::Position(p);
    if (rig.Num(name, platform::Num::pos_x) == rig.Num(pos, platform::Num::pos_x) &&
        rig.Num(name, platform::Num::pos_y) == rig.Num(pos, platform::Num::pos_y))
      return p;
  }
  return 0;
}
// The scheme of dangers in place: the game is due and playable.
inline void BeginAtSwap(RoomChapterRig& rig) {
  rig.Begin();
  rig.Give({"inv_schemeofdangers"});
  rig.OpenZone("ghostlystone3");
  rig.Drop("inv_schemeofdangers", "obj_ghostlystone3_use_schemeofdangers", 3.0);
}

}  // namespace testing_support
