#pragma once
// The pharmacy's own moves and reads: its saved starts, the gear lock's
// buttons, gears and saved state. The one place its tests name the lock's class.
#include <functional>
#include <string>

#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/levels/level2/rm_pharmacy/pharmacy_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

inline game::level2::Pharmacy& PharmacyOf(RoomChapterRig& rig) {
  return *rig.As<game::level2::Pharmacy>();
}
inline game::level2::FridgeGearLock& Lock(RoomChapterRig& rig) {
  return PharmacyOf(rig).GearLock();
}

// Both controllers placed: the lock is due at the next opening.
inline void BeginAtLock(RoomChapterRig& rig, const RecordEdit& edit = {}) {
  rig.Begin({"get_bluecontroller", "get_redcontroller", "use_bluecontroller", "use_redcontroller",
             "dlg_pharmacist1"},
            edit);
}
// A drop of the item from the bar onto the target, then time to settle.
inline bool DropOn(RoomChapterRig& rig, const std::string& item, const std::string& target,
                   double settle = 3.0) {
  return rig.Drop(item, target, settle);
}
inline void Press(RoomChapterRig& rig, int button, double settle = 0.5) {
  rig.Click("obj_fridge2_turn_" + std::to_string(button), settle);
}
inline double GearAngle(RoomChapterRig& rig, int gear) {
  return rig.Num("obj_fridge2_mmg_item_" + std::to_string(gear), platform::Num::ang);
}
inline platform::Value SavedGears(RoomChapterRig& rig) {
  const platform::Value& extra = rig.progress().events["win_fridge2"].extra;
  return extra.is_object() && extra.contains("state") ? extra["state"] : platform::Value();
}

}  // namespace testing_support
