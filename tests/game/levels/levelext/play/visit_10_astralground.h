#pragma once
// Visit 10, the astral ground after the tower: the map's locks, the
// location's voice, the sand clock and the piece, both hourglasses opening
// the latch over the keeper's spirit, both spirits on their thrones raising
// the ghosts, the flute (a reload before the destroyer) and the destroyer,
// Robert's sphere and his forceps, the whip and the spider with the
// spirit's anger, and the ritual weapon on the spirit.
#include <vector>

#include "support/play/play_map_locks.h"
#include "game/levels/levelext/play/sphere_moves.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit10AstralGround() {
  using namespace play;
  return {
      CheckMapLocks({.locked = {"stashofancestors", "armory"}}),
      Click("obj_astralground_loc_voice", 4.0),
      Click("spr_astralground_sandclock", 1.5),
      OpenZone("gzz_astralground_pedestal"),
      Click("spr_pedestal_collect2", 3.0),
      Drag("inv_magicsand", "obj_pedestal_use_magicsand", 4.0),
      // The second opens the latch.
      Drag("inv_sandclock", "obj_pedestal_use_sandclock", 6.0),
      // The latch closes over the empty place.
      Click("spr_pedestal_keepersspirit", 3.0),
      CloseZone(),
      OpenZone("gzz_astralground_magicthrones"),
      Drag("inv_rulersspirit", "obj_magicthrones_use_rulersspirit", 4.0),
      // The second raises the ghosts; the winding comes along.
      Drag("inv_keepersspirit", "obj_magicthrones_use_keepersspirit", 8.0),
      Click("spr_magicthrones_flute4", 2.0),
      Reload("the astral ground with the flute taken and the destroyer not"),
      OpenZone("gzz_astralground_magicthrones"),
      // The fog takes the ghosts, the zone closes, the spirit forms.
      Click("spr_magicthrones_defensedestroyer", 8.0),
      Drag("inv_defensedestroyer", "obj_astralground_use_defensedestroyer", 3.0),
      Solve("Robert's sphere", PlaySphere<PlayRig>),
      Talk(1),
      Wait(2.0),
      OpenZone("gzz_astralground_pedestal"),
      Drag("inv_forceps", "obj_pedestal_use_forceps", 4.0),
      Click("spr_pedestal_whip4", 1.5),
      // The second closes the zone; the spirit grows angry.
      Click("spr_pedestal_otherworldspider", 5.0),
      Click("inv_ipritualweapon", 1.5),
      Drag("inv_whip4", "obj_ipritualweapon_use_whip4", 5.0),
      Drag("inv_weaponwinding", "obj_ipritualweapon_use_weaponwinding", 5.0),
      Click("obj_ipritualweapon_ritualweapon", 2.0),
      Drag("inv_ritualweapon", "obj_astralground_use_ritualweapon", 6.0),
  };
}

}  // namespace testing_support::levelext_visits
