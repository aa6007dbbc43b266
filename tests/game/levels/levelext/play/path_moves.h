#pragma once
// The silver waterfall's path: its fourteen arrows pressed in the way's
// order, then the walk to its end.
#include <string>

#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"
#include "support/play/play_rig.h"

namespace testing_support::levelext_visits {

template <typename Hand>
inline std::string PlayPath(Hand& rig) {
  using Model = game::levelext::SilverwaterfallPathModel;
  for (int direction : Model::WinRoute()) {
    const std::string arrow = "obj_silverwaterfall_button_" + std::to_string(direction);
    if (!rig.Click(arrow)) return arrow + " takes no click";
    rig.Wait(0.4);
  }
  rig.Wait(8.0);
  return "";
}

}  // namespace testing_support::levelext_visits
