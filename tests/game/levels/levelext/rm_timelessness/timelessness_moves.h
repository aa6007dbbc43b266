#pragma once
// The timelessness room's own moves and reads: its saved starts, the path
// puzzle's buttons, glyphs and saved route. The one place its tests name
// the room's classes.
#include <string>
#include <vector>

#include "game/levels/levelext/rm_timelessness/timelessness.h"
#include "support/room/room_chapter_rig.h"
#include "timelessness_setup.h"

namespace testing_support {

inline game::levelext::Timelessness& TimelessnessOf(RoomChapterRig& rig) {
  return *rig.As<game::levelext::Timelessness>();
}
inline game::levelext::SilverwaterfallPath& PathOf(RoomChapterRig& rig) {
  return TimelessnessOf(rig).Path();
}

inline bool DropInZone(RoomChapterRig& rig, const std::string& item, const std::string& target,
                   double settle = 4.0) {
  return rig.Drop(item, target, settle);
}

// Both the compass and the dungeon map in: the puzzle is due at the next opening.
inline const std::vector<std::string>& AtPath() {
  static const std::vector<std::string> done = {
      "opn_timelessness", "get_pickaxe",  "use_pickaxe",    "get_overlays", "use_overlays",
      "get_compass",      "use_compass",  "get_dungeonmap", "use_dungeonmap"};
  return done;
}
inline void OpenPath(RoomChapterRig& rig) {
  rig.OpenZone("silverwaterfall");
  rig.Wait(1.0);
}
inline void PressArrow(RoomChapterRig& rig, int button, double settle = 0.5) {
  rig.Click("obj_silverwaterfall_button_" + std::to_string(button), settle);
}
inline void PressRoute(RoomChapterRig& rig, const std::vector<int>& buttons) {
  for (int b : buttons) PressArrow(rig, b, 0.4);
}
inline platform::Value SavedRoute(RoomChapterRig& rig) {
  const platform::Value& extra = rig.progress().events["win_silverwaterfall"].extra;
  return extra.is_object() && extra.contains("state") ? extra["state"] : platform::Value();
}
// The glyphs shown, slot by slot: the direction each slot shows, 0 for none.
inline std::vector<int> ShownGlyphs(RoomChapterRig& rig) {
  std::vector<int> shown;
  for (int slot = 1; slot <= 14; ++slot) {
    int d = 0;
    for (int j = 1; j <= 4; ++j)
      if (rig.Alpha(game::levelext::SilverwaterfallPath::Glyph(j, slot)) > 0.5) d = j;
    shown.push_back(d);
  }
  return shown;
}

}  // namespace testing_support
