#pragma once
// Visit 7, the medium's room again: the materiality potion at the fountain
// calls the ghostly army and Neil, whose words give the bracelet; the
// bracelet and the rings kill the table's spirit; the gloves open the
// blackthorn's pairs (a reload on level 2), whose win crumbles it.
#include <vector>

#include "game/levels/level3/play/blackthorn_pairs_clicks.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit07MediumsRoomArmyToCrumble() {
  using namespace play;
  std::vector<PlayStep> steps = {
      // The zone closes on the potion's smoke; the army plays in the room.
      OpenZone("gzz_mediumsroom3_fountain3"),
      Drag("inv_materialitypotion", "obj_fountain3_use_materialitypotion", 12.0),
      Click("obj_mediumsroom3_dlg_neil2_talk", 1.0),
      Talk(2),
      Wait(2.0),
      OpenZone("gzz_mediumsroom3_mediumstable3"),
      Drag("inv_shacklesbracelet", "obj_mediumstable3_use_shacklesbracelet"),
      Drag("inv_connectingrings", "obj_mediumstable3_use_connectingrings", 5.0),
      // The gloves' click takes the skull first.
      Click("spr_mediumstable3_alpinistsgloves", 2.5),
      CloseZone(),
      OpenZone("gzz_mediumsroom3_blackthorn"),
      Drag("inv_alpinistsgloves", "obj_blackthorn_use_alpinistsgloves", 2.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(BlackthornPairsClicks(1, 1));
  add({Reload("the medium's room with the pairs game on level 2"),
       OpenZone("gzz_mediumsroom3_blackthorn").Settle(2.0)});
  add(BlackthornPairsClicks(2, 3));
  // The game closes, the thorn crumbles, the tower opens.
  add({Video(true), Wait(3.0)});
  return steps;
}

}  // namespace testing_support::level3_visits
