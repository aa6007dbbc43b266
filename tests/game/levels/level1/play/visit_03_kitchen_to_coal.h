#pragma once
// Visit 3, the castle kitchen: the fireplace, the lion's eyes, the star that
// drops the basket, and the live coal taken with the tongs.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::vector<PlayStep> Visit03KitchenToCoal() {
  using namespace play;
  return {
      Travel("grm_abandonedhall_castlekitchen"),
      Tutorial(),
      Click("spr_castlekitchen_collect", 3.0),
      Tutorial(),
      OpenZone("gzz_castlekitchen_firststone"),
      Click("spr_firststone_curlyhandle", 1.0),
      CloseZone(),
      OpenZone("gzz_castlekitchen_fireplace"),
      Drag("inv_curlyhandle", "obj_fireplace_use_curlyhandle", 4.0),
      Click("spr_fireplace_bearsgreeneye", 1.0),
      Click("spr_fireplace_ipritualbox", 1.0),
      Click("spr_fireplace_collect2", 1.0),
      CloseZone(),
      OpenZone("gzz_castlekitchen_lionstatue"),
      Click("spr_lionstatue_chalk", 1.0),
      Drag("inv_bearsblueeye", "obj_lionstatue_use_bearsblueeye", 3.0),
      Drag("inv_bearsgreeneye", "obj_lionstatue_use_bearsgreeneye", 4.0),
      Click("spr_lionstatue_sharpstar", 1.0),
      // The last of the statue: it closes on its own.
      Click("spr_lionstatue_lighter", 2.0),
      OpenZone("gzz_castlekitchen_fireplace"),
      Drag("inv_lighter", "obj_fireplace_use_lighter", 5.0),
      CloseZone(),
      Drag("inv_sharpstar", "obj_castlekitchen_use_sharpstar", 5.0),
      OpenZone("gzz_castlekitchen_basket"),
      Click("spr_basket_firetongs", 1.0),
      CloseZone(),
      OpenZone("gzz_castlekitchen_fireplace"),
      // The coal comes with the tongs' use; the fireplace closes on its own.
      Drag("inv_firetongs", "obj_fireplace_use_firetongs", 4.0),
  };
}

}  // namespace testing_support::level1_visits
