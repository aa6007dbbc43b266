#pragma once
// Visit 5, the kitchen again: the ritual box, the first stone and Agatha's
// power, then the lock element and the fall into the spirits room.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level1_visits {

inline std::string AgathaSign(int k) { return "spr_mmg_agathapower_choice" + std::to_string(k); }

inline std::vector<PlayStep> Visit05KitchenToFall() {
  using namespace play;
  return {
      OpenMap(),
      TravelByMap("rm_castlekitchen"),
      OpenZone("gzz_castlekitchen_basket"),
      Drag("inv_file", "obj_basket_use_file", 4.0),
      // The last of the basket: it closes on its own.
      Click("spr_basket_boxhandle", 2.0),
      Click("inv_ipritualbox", 1.0),
      Drag("inv_casketkernel", "obj_ipritualbox_use_casketkernel", 2.0),
      Drag("inv_boxhandle", "obj_ipritualbox_use_boxhandle", 2.0),
      Click("spr_ipritualbox_magicturn", 2.0),
      OpenZone("gzz_castlekitchen_firststone"),
      Drag("inv_magicturn", "obj_firststone_use_magicturn", 5.0),
      Click("obj_firststone_clk", 3.0),
      Click("obj_firststone_clk", 3.0),
      Click("obj_firststone_clk", 4.0),
      // Agatha's power: three rounds of two signs.
      Click(AgathaSign(1), 0.2),
      Click(AgathaSign(3), 3.0),
      Click(AgathaSign(1), 0.5),
      Reload("kitchen with Agatha's round 2 and one sign lit"),
      OpenZone("gzz_castlekitchen_firststone"),
      Click(AgathaSign(4), 3.0),
      Click(AgathaSign(2), 0.2),
      Click(AgathaSign(3), 4.0),
      Video(true),
  };
}

}  // namespace testing_support::level1_visits
