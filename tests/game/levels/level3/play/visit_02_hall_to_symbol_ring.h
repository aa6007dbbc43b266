#pragma once
// Visit 2, the plunderers' hall after the collapse: the chain, the first two
// sticks, the decoration stand, the pedal and chain's brick, the seam ripper
// and the strings, the scale base, the tuning pegs and the strings on the
// instruments, the signet ring, the medallion and ring with the first shard,
// and the symbol ring behind the shield.
#include <vector>

#include "support/play/play_map_locks.h"
#include "game/levels/level3/play/symbol_ring_moves.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit02HallToSymbolRing() {
  using namespace play;
  return {
      // The way back to the castle wall is gone.
      CheckMapLocks({.locked = {"castlewall"}}),
      OpenZone("gzz_plunderershall_chandelier3"),
      Click("spr_chandelier3_chain", 1.5),
      CloseZone(),
      OpenZone("gzz_plunderershall_tapestry"),
      Click("spr_tapestry_chandelierstick15", 2.0),
      CloseZone(),
      OpenZone("gzz_plunderershall_musicinstruments3"),
      Click("spr_musicinstruments3_ipdecorationstand", 1.5),
      CloseZone(),
      Click("spr_plunderershall_collect", 3.0),
      OpenZone("gzz_plunderershall_secretpassage3"),
      Drag("inv_pedal", "obj_secretpassage3_use_pedal"),
      // The push, then the brick.
      Drag("inv_chain", "obj_secretpassage3_use_chain", 5.0),
      Click("spr_secretpassage3_tuningpegset", 1.5),
      Click("spr_secretpassage3_seamripper", 1.5),
      CloseZone(),
      // The strings come with the rip.
      OpenZone("gzz_plunderershall_tapestry"),
      Drag("inv_seamripper", "obj_tapestry_use_seamripper", 5.0),
      Click("spr_tapestry_ipscalebase", 1.5),
      CloseZone(),
      OpenZone("gzz_plunderershall_musicinstruments3"),
      Drag("inv_tuningpegset", "obj_musicinstruments3_use_tuningpegset", 4.0),
      Drag("inv_strings", "obj_musicinstruments3_use_strings", 6.0),
      Click("spr_musicinstruments3_rheassignetring", 1.5),
      Click("spr_musicinstruments3_chandelierstick25", 2.0),
      CloseZone(),
      // The second takes the shard along; the shield bursts into the ring.
      OpenZone("gzz_plunderershall_secretpassage3"),
      Drag("inv_rheasmedallion", "obj_secretpassage3_use_rheasmedallion"),
      Drag("inv_rheassignetring", "obj_secretpassage3_use_rheassignetring", 6.0),
      Solve("the symbol ring", PlaySymbolRing),
      // Back in the hall, the opening plays under the lock.
      Wait(6.0),
      Travel("grm_plunderershall_rheasroom"),
  };
}

}  // namespace testing_support::level3_visits
