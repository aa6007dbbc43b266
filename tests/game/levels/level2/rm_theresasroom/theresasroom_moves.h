#pragma once
// Theresa's room's own moves and reads: the drawn code brought in, the
// moons under the floorboard and the code's saved stage.
#include <string>
#include <vector>

#include "game/levels/level2/rm_theresasroom/theresasroom_setup.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The moon code's stage as saved.
inline platform::Value Stage(RoomChapterRig& rig) {
  return rig.Entry("clk_code").extra.value("stage", platform::Value());
}
inline std::vector<int> LitMoons(RoomChapterRig& rig) {
  std::vector<int> out;
  for (int k = 1; k <= 5; ++k)
    if (rig.Alpha("spr_underfloorboard_moon_" + std::to_string(k)) == 1.0) out.push_back(k);
  return out;
}
// The drawn code is the memory pairs' reward: their win is its source,
// and the return from the scene marks it seen.
inline void GiveDrawnCode(RoomChapterRig& rig) {
  rig.Give({"inv_drawncode2"});
  rig.Run([&] {
    for (const char* e : {"win_hosubmission", "see_afterhosubmission"})
      rig.hubs().cmn.SetEventDone(e);
  });
}
// The drawn code laid in under the opened board.
inline void ToTheMoons(RoomChapterRig& rig) {
  rig.Give({"inv_choppingknife"});
  GiveDrawnCode(rig);
  rig.OpenZone("underfloorboard");
  rig.Drop("inv_choppingknife", "obj_underfloorboard_use_choppingknife", 3.0);
  rig.Drop("inv_drawncode2", "obj_underfloorboard_use_drawncode2", 3.0);
}
// The moon the real click area stands on.
inline int Due(RoomChapterRig& rig) {
  const double x = rig.Num("obj_underfloorboard_clk_code", platform::Num::pos_x);
  return x == 174 ? 5 : x == 15 ? 3 : x == -81 ? 2 : 0;
}
inline void Moon(RoomChapterRig& rig, int k, double settle = 0.3) {
  rig.Click(k == Due(rig) ? "obj_underfloorboard_clk_code"
                          : "obj_underfloorboard_clk_code_fake_" + std::to_string(k),
            settle);
}

}  // namespace testing_support
