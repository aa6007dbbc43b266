#pragma once
// Visit 13, the tree house again: the wooden pattern opens the bedding's
// stash on the oven handle, the handle the stove, the collar sends the
// lizard off with the wood spirit, whose place on the trunk starts the
// symbol pairs; a reload with three found, the last three, the outro.
#include <vector>

#include "game/levels/level2/play/symbol_pair_clicks.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit13TreeHouseOutro() {
  using namespace play;
  std::vector<PlayStep> steps = {
      OpenZone("gzz_treehouse_sleepingplace2"),
      Drag("inv_woodenpattern", "obj_sleepingplace2_use_woodenpattern"),
      Click("spr_sleepingplace2_ovenhandle", 1.5),
      Click("spr_sleepingplace2_collect2", 3.0),
      CloseZone(),
      OpenZone("gzz_treehouse_stove2"),
      Drag("inv_ovenhandle", "obj_stove2_use_ovenhandle"),
      Click("spr_stove2_rightlever", 1.5),
      // The lizard leaves with the collar; the wood spirit is taken after,
      // and the emptied stove closes.
      Drag("inv_magiccollar", "obj_stove2_use_magiccollar", 6.0),
      OpenZone("gzz_treehouse_treetrunk2"),
      Drag("inv_woodspirit", "obj_treetrunk2_use_woodspirit"),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(SymbolPairClicks({.first = 1, .last = 3}));
  // The lizard's step to its next place is over before the quit.
  add({Wait(2.0), Reload("the tree house with three of the six symbol pairs found"),
       OpenZone("gzz_treehouse_treetrunk2")});
  add(SymbolPairClicks({.first = 4}));
  // The walk to the end, then the outro, which switches to chapter 3.
  add({Wait(2.5), Video(true), Wait(8.0)});
  return steps;
}

}  // namespace testing_support::level2_visits
