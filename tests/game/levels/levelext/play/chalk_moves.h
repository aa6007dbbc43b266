#pragma once
// The chalk figure drawn once round: from the fifth corner along every
// edge back to it, each click waiting for its line.
#include <string>

#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_view.h"
#include "support/play/play_rig.h"

namespace testing_support::levelext_visits {

template <typename Hand>
inline std::string PlayChalkFigure(Hand& rig) {
  using View = game::levelext::ChalkView;
  for (int v : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5}) {
    if (!rig.Click(View::Button(v))) return "corner " + std::to_string(v) + " takes no click";
    rig.Wait(0.45);
  }
  // The win animation, then the way back.
  rig.Wait(6.0);
  return "";
}

}  // namespace testing_support::levelext_visits
