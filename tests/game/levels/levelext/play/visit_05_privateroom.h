#pragma once
// Visit 5, the private room again: the magic food into the wardrobe and
// what happened, the feather on the scroll case with the tranquillity rune
// and the scroll, the three runes under the carpet (a reload with two of
// them), the lift, the diary's three pages and the earring's transition.
#include <vector>

#include "game/levels/levelext/play/what_happened_finds.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit05PrivateRoom() {
  using namespace play;
  std::vector<PlayStep> steps = {
      Travel("grm_pharmacyhall_privateroom"),
      OpenZone("gzz_privateroom_otherworldlywarbrobe"),
      Drag("inv_magicfood", "obj_otherworldlywarbrobe_use_magicfood", 4.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(WhatHappenedFinds());
  add({
      OpenZone("gzz_privateroom_scrolls"),
      Drag("inv_amuletfeather", "obj_scrolls_use_amuletfeather", 4.0),
      Click("obj_scrolls_click", 2.0),
      Click("spr_scrolls_tranquilityrune", 2.0),
      // The scroll comes along as the zone closes.
      CloseZone(),
      OpenZone("gzz_privateroom_undercarpet"),
      Drag("inv_protectionrune", "obj_undercarpet_use_protectionrune", 4.0),
      Drag("inv_tranquilityrune", "obj_undercarpet_use_tranquilityrune", 4.0),
      CloseZone(),
      Reload("the private room on its second visit with two runes used"),
      OpenZone("gzz_privateroom_undercarpet"),
      // The third opens the cover under the lock.
      Drag("inv_guardrune", "obj_undercarpet_use_guardrune", 6.0),
      Click("spr_undercarpet_lift", 1.5),
      Click("obj_undercarpet_clk_diary_1", 2.5),
      Click("obj_undercarpet_clk_diary_2", 2.5),
      Click("obj_undercarpet_clk_diary_3", 2.5),
      // The zone closes, then the transition into the stash.
      Click("spr_undercarpet_rheasearring", 2.0),
      Video(false),
      Wait(3.0),
  });
  return steps;
}

}  // namespace testing_support::levelext_visits
