#pragma once
// Robert's sphere: in each of its five stages, once the sphere flies, every
// symbol of the stage turned upright before it lands; then the destroy
// video and the way back.
#include <string>

#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere.h"
#include "support/play/play_rig.h"

namespace testing_support::levelext_visits {

template <typename Hand>
inline bool WaitForSphere(Hand& rig, game::levelext::Mgrobertssphere& game) {
  for (double t = 0.0; t < 8.0; t += 0.05) {
    if (game.model().InFlight() && rig.InputFree()) return true;
    rig.Wait(0.05);
  }
  return false;
}

template <typename Hand>
inline std::string PlaySphere(Hand& rig) {
  using Model = game::levelext::SphereModel;
  using View = game::levelext::SphereView;
  auto* game = rig.world().template FindAs<game::levelext::Mgrobertssphere>("mg_mgrobertssphere");
  if (!game) return "not in the sphere";
  for (int stage = 1; stage <= 5; ++stage) {
    if (!WaitForSphere(rig, *game)) return "no sphere flies in stage " + std::to_string(stage);
    for (int symbol : Model::SphereSymbols(stage))
      for (int p = Model::StartPositions(stage)[symbol - 1]; p != Model::kUpright;
           p = Model::Next(p)) {
        if (!rig.Click(View::Rotate(symbol))) return View::Rotate(symbol) + " takes no click";
        rig.Wait(0.15);
      }
    rig.Wait(1.1);
  }
  // The destroy video, the win and the way back.
  rig.Wait(7.0);
  return "";
}

}  // namespace testing_support::levelext_visits
