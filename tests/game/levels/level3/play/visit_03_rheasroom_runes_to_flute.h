#pragma once
// Visit 3, Rhea's room: the headboard on the bed, the runes on the
// windowsill (a reload with half of them laid), the balcony's door and its
// three clicks, the decoration stand's pearl stand in the boudoir, and the
// horn and the flute it frees.
#include <vector>

#include "game/levels/level3/play/runes_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit03RheasRoomRunesToFlute() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Click("spr_rheasroom_collect", 3.0),
      OpenZone("gzz_rheasroom_boudoir"),
      Click("spr_boudoir_headboard", 1.5),
      CloseZone(),
      OpenZone("gzz_rheasroom_bed3"),
      Click("spr_bed3_chandelierstick35", 2.0),
      Drag("inv_headboard", "obj_bed3_use_headboard"),
      Click("spr_bed3_hooksofstand", 1.5),
      Click("spr_bed3_setofrunes", 1.5),
      CloseZone(),
      OpenZone("gzz_rheasroom_windowsillofpotions"),
      Click("spr_windowsillofpotions_mirrorshard24", 2.0),
      Drag("inv_setofrunes", "obj_windowsillofpotions_use_setofrunes"),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(RuneMoves({.first = 1, .last = 4}));
  add({Reload("Rhea's room with the runes half laid"),
       OpenZone("gzz_rheasroom_windowsillofpotions")});
  add(RuneMoves({.first = 5}));
  add({
      // The cap opens with its lid's places.
      Wait(3.0),
      Click("spr_windowsillofpotions_handsofstand", 1.5),
      Click("spr_windowsillofpotions_balconyhandle", 1.5),
      CloseZone(),
      // The door, then the spirit while the lights cross.
      OpenZone("gzz_rheasroom_balcony"),
      Drag("inv_balconyhandle", "obj_balcony_use_balconyhandle", 9.0),
      Click("obj_balcony_clk_1", 2.5),
      Click("obj_balcony_clk_2", 2.5),
      Click("obj_balcony_clk_3", 2.5),
      Click("spr_balcony_collect2", 3.0),
      Click("spr_balcony_standbase", 1.5),
      // The balcony's last thing closes it.
      Click("spr_balcony_chandelierstick45", 3.0),
      Click("inv_ipdecorationstand", 1.5),
      Drag("inv_hooksofstand", "obj_ipdecorationstand_use_hooksofstand"),
      Drag("inv_handsofstand", "obj_ipdecorationstand_use_handsofstand"),
      Drag("inv_standbase", "obj_ipdecorationstand_use_standbase", 4.0),
      Click("spr_ipdecorationstand_pearlstand", 3.0),
      OpenZone("gzz_rheasroom_boudoir"),
      Drag("inv_pearlstand", "obj_boudoir_use_pearlstand", 4.0),
      Click("spr_boudoir_hornofwisdom", 1.5),
      Click("spr_boudoir_flute3", 2.0),
      CloseZone(),
      Travel("grm_rheasroom_plunderershall"),
  });
  return steps;
}

}  // namespace testing_support::level3_visits
