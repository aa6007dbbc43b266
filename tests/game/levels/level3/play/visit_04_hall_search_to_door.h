#pragma once
// Visit 4, the hall again: the flute starts the instruments' search (three
// of its objects on the zoomed note), whose win gives the fifth stick; the
// sticks light the chandelier, which frees the apple and the new bowl; the
// apple and the horn open the demon's door.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit04HallSearchToDoor() {
  using namespace play;
  const auto find = [](int n) {
    return Click("spr_musicinstruments3_obj" + std::to_string(n), 1.5).Expect(HintExpect::MiniPanel);
  };
  return {
      OpenZone("gzz_plunderershall_musicinstruments3"),
      Drag("inv_flute3", "obj_musicinstruments3_use_flute3", 5.0),
      find(2),
      find(3),
      find(6),
      Click("spr_musicinstruments3_note", 1.5).Expect(HintExpect::MiniPanel),
      find(1),
      find(4),
      find(5),
      // The completion dialog gives the last stick; the zone closes.
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      OpenZone("gzz_plunderershall_chandelier3"),
      Drag("inv_chandelierstick55", "obj_chandelier3_use_chandelierstick55", 4.0),
      Click("spr_chandelier3_sacredapple", 1.5),
      Click("spr_chandelier3_newbowl3", 1.5),
      Click("spr_chandelier3_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_plunderershall_tapestry"),
      Drag("inv_sacredapple", "obj_tapestry_use_sacredapple"),
      // The door opens and the emptied tapestry closes.
      Drag("inv_hornofwisdom", "obj_tapestry_use_hornofwisdom", 5.0),
      Travel("grm_plunderershall_mediumsroom3"),
  };
}

}  // namespace testing_support::level3_visits
