#pragma once
// Visit 9, the sky square: the clock's hands from Theresa, the inner ring
// and the hands on the astronomical clock, which free the thorns and the
// stash handle; the leather cord; the stash handle opens the tree of life's
// search (a reload with three of its six found), whose win gives the heart
// of darkness.
#include <vector>

#include "game/levels/level3/play/treeoflife_finds.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit09SkySquareClockToTree() {
  using namespace play;
  std::vector<PlayStep> steps = {
      OpenZone("gzz_skysquare_theresa"),
      Click("spr_theresa_clockhands3", 1.5),
      CloseZone(),
      OpenZone("gzz_skysquare_astronomicalclock"),
      Drag("inv_innerring", "obj_astronomicalclock_use_innerring"),
      Drag("inv_clockhands3", "obj_astronomicalclock_use_clockhands3", 5.0),
      Click("spr_astronomicalclock_weaponthorns", 1.5),
      Click("spr_astronomicalclock_stashhandle3", 1.5),
      // The clock's last thing closes it.
      Click("spr_astronomicalclock_collect2", 3.0),
      OpenZone("gzz_skysquare_treeoflife3"),
      Click("spr_treeoflife3_leathercord", 1.5),
      Drag("inv_stashhandle3", "obj_treeoflife3_use_stashhandle3", 4.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(TreeOfLifeFinds(1, 3));
  add({Reload("the sky square with three of the tree of life's six objects found"),
       OpenZone("gzz_skysquare_treeoflife3")});
  add(TreeOfLifeFinds(4, 6));
  add({
      // The completion dialog gives the heart of darkness.
      Wait(2.5),
      Click("obj_int_dialog_ho_button", 3.0).NoHint(),
      CloseZone(),
      Travel("grm_skysquare_tower"),
  });
  return steps;
}

}  // namespace testing_support::level3_visits
