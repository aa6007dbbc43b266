#pragma once
// Visit 11, the sky square again: the diamond ring and the bottle make
// Theresa forget, her words give the empty amulet; the amulet takes
// Agatha's strength from the tree; the weapon's four parts make the magical
// whip, which starts the fight; its amulet on Theresa plays the outro.
#include <vector>

#include "game/levels/level3/play/fight_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit11SkySquareTheresaToOutro() {
  using namespace play;
  return {
      OpenZone("gzz_skysquare_theresa"),
      Drag("inv_diamondring", "obj_theresa_use_diamondring"),
      // The zone closes for her words.
      Drag("inv_bottleofoblivion", "obj_theresa_use_bottleofoblivion", 4.0),
      Talk(2),
      Wait(2.0),
      OpenZone("gzz_skysquare_treeoflife3"),
      Drag("inv_emptyamuletofstrength", "obj_treeoflife3_use_emptyamuletofstrength", 8.0),
      Click("inv_ipweapon3", 1.5),
      Drag("inv_weaponthorns", "obj_ipweapon3_use_weaponthorns"),
      Drag("inv_leathercord", "obj_ipweapon3_use_leathercord", 4.0),
      Drag("inv_whipfastening", "obj_ipweapon3_use_whipfastening", 4.0),
      Drag("inv_agathasstrength3", "obj_ipweapon3_use_agathasstrength3", 4.0),
      Click("spr_ipweapon3_magicalwhip", 3.0),
      Drag("inv_magicalwhip", "obj_skysquare_use_magicalwhip", 3.0),
      Solve("the fight", PlayFight),
      OpenZone("gzz_skysquare_theresa"),
      Drag("inv_hostesssamulet", "obj_theresa_use_hostesssamulet", 4.0),
      Video(true),
      Wait(5.0),
  };
}

}  // namespace testing_support::level3_visits
