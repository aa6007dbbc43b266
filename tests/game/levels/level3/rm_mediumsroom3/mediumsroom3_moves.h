#pragma once
// The medium's room's own moves and reads: its saved starts, the pairs
// game's cards and saved state. The one place its tests name the game's class.
#include <string>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3.h"
#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

using Pairs = game::level3::BlackthornPairs;

inline game::level3::MediumsRoom3& MediumsRoomOf(RoomChapterRig& rig) {
  return *rig.As<game::level3::MediumsRoom3>();
}
inline Pairs& PairsOf(RoomChapterRig& rig) { return MediumsRoomOf(rig).Pairs(); }

// The gloves used: the game is due at the next opening of the blackthorn.
inline void BeginAtPairs(RoomChapterRig& rig, const RecordEdit& edit = {}) {
  rig.Begin({"use_rheasball", "use_shacklesbracelet", "use_connectingrings", "get_skull",
             "get_alpinistsgloves", "use_alpinistsgloves"},
            edit);
}
inline bool Turn(RoomChapterRig& rig, int level, int card, double settle = 0.5) {
  return rig.Click(Pairs::Card(level, card), settle);
}
inline platform::Value SavedPairs(RoomChapterRig& rig) {
  const platform::Value& extra = rig.progress().events["win_blackthorn"].extra;
  return extra.is_object() && extra.contains("state") ? extra["state"] : platform::Value();
}
inline RecordEdit WithPairs(const platform::Value& state) {
  return [state](game::ProfileRecord& r) {
    r.progress["std"].events["win_blackthorn"].extra["state"] = state;
  };
}

}  // namespace testing_support
