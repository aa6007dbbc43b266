#pragma once
// Visit 10, the forest again: the rune and the portrait complete the
// summoning, Theresa's line duel is played and won, her dialogue hands
// over the sign plate, which frees the planks and the owl; the old stairs
// become the rope ladder, which opens the way to the tree house.
#include <vector>

#include "game/levels/level2/play/line_duel_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit10ForestDuel() {
  using namespace play;
  return {
      OpenZone("gzz_forest2_summonplatform"),
      Drag("inv_memoryrune", "obj_summonplatform_use_memoryrune"),
      // The third item flashes and calls Theresa into her duel.
      Drag("inv_theresasportrait", "obj_summonplatform_use_theresasportrait", 6.0),
      Wait(3.0),
      Solve("the line duel", PlayLineDuel<PlayRig>),
      // Theresa hands the sign plate over and sends the player back.
      Talk(3),
      Wait(3.0),
      OpenZone("gzz_forest2_graves"),
      Drag("inv_signplate", "obj_graves_use_signplate", 4.0),
      Click("spr_graves_planks", 1.5),
      // The graves' last find closes the zone.
      Click("spr_graves_owlfigurine", 3.0),
      // The rope ladder: the planks and the carabiners on the old stairs.
      Click("inv_ipoldstairs", 1.0),
      Drag("inv_planks", "obj_ipoldstairs_use_planks", 2.0),
      Drag("inv_carabiners", "obj_ipoldstairs_use_carabiners", 2.0),
      Click("anm_ipoldstairs_use_planks", 3.0),
      OpenZone("gzz_forest2_houseentrance2"),
      // The entrance's one use: the zone closes by itself.
      Drag("inv_ropeladder", "obj_houseentrance2_use_ropeladder", 4.0),
      Travel("grm_forest2_treehouse"),
  };
}

}  // namespace testing_support::level2_visits
