#pragma once
// The things of ancestors: the rings turned home from where they always
// start, each click waiting for its turn, then the coat of arms taken.
#include <string>

#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"
#include "support/play/play_rig.h"

namespace testing_support::levelext_visits {

template <typename Hand>
inline std::string PlayRings(Hand& rig) {
  using View = game::levelext::RingsView;
  const int turns[] = {6, 3, 5, 1, 4};
  for (int ring = 1; ring <= 5; ++ring)
    for (int k = 0; k < turns[ring - 1]; ++k) {
      if (!rig.Click(View::Ring(ring))) return "ring " + std::to_string(ring) + " takes no click";
      rig.Wait(0.4);
    }
  // The door slides open on the coat of arms.
  rig.Wait(1.5);
  if (!rig.Click(View::kCoat)) return "the coat of arms takes no click";
  rig.Wait(2.5);
  return "";
}

}  // namespace testing_support::levelext_visits
