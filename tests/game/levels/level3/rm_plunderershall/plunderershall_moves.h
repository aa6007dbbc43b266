#pragma once
// The hall's own moves: drops onto its places, items brought with their
// get steps done, and the search's finds and saved record.
#include <string>
#include <vector>

#include "game/levels/level3/rm_plunderershall/plunderershall_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline bool DropOn(RoomChapterRig& rig, const std::string& item, const std::string& target,
                   double settle = 3.0) {
  return rig.Drop(item, target, settle);
}

// Items as their rooms leave them: in the bar, their get steps done.
inline void Bring(RoomChapterRig& rig, const std::vector<std::string>& items) {
  rig.Run([&] {
    for (const std::string& item : items) {
      rig.hubs().interface.InventoryItemAdd(item, {.object = ""});
      rig.MarkTaken(item);
    }
  });
  rig.Wait(1.0);
}

inline std::string SearchObject(int n) { return "spr_musicinstruments3_obj" + std::to_string(n); }

// The count on the sticks' slot ("none" while it has none).
inline std::string SticksCount(RoomChapterRig& rig) {
  const platform::Object* text = rig.scene().Find("txt_inv_chandelierstick55_count");
  return text ? text->Get(platform::Str::text_p1) : "none";
}

inline platform::Value SavedFinds(RoomChapterRig& rig) {
  const game::ProgressEntry& entry = rig.Entry("win_musicinstruments3");
  return entry.found.value_or(platform::Value());
}

}  // namespace testing_support
