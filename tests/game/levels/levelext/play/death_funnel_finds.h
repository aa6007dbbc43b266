#pragma once
// The death funnel found by clicks and a drag: the first find, the carpet
// lifted and its close-up closed, the ground's finds with Agatha's board,
// the key onto the cap, the lightning on the eye, the board's find and the
// pendant's, then the completion dialog.
#include <vector>

#include "game/levels/levelext/ho_hodeathfunnel/funnel_stages.h"
#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> DeathFunnelFinds() {
  using Funnel = game::levelext::HoHodeathfunnel;
  using Stages = game::levelext::FunnelStages;
  const auto find = [](int n, double settle = 0.3) {
    return SceneHinted(play::Click(Funnel::Object(n), settle));
  };
  std::vector<PlayStep> steps = {
      // The spirit speaks as the scene opens.
      play::Wait(2.0),
      find(1),
      SceneHinted(play::Click(Stages::kCover, 2.0)),
      SceneHinted(play::Click(Stages::kCarpet, 1.0)),
  };
  for (int n : {2, 3, 4, 5}) steps.push_back(find(n));
  // The sixth brings Agatha and her board under the lock.
  steps.push_back(find(6, 1.5));
  steps.push_back(play::Click(Funnel::kAgathaText, 0.5).NoHint());
  for (int n : {8, 9, 10, 11}) steps.push_back(find(n));
  steps.push_back(SceneHinted(play::Move(Stages::kKey, Stages::kKeyPlace, 1.2)));
  // The strike; the pendant shows after the eye.
  steps.push_back(SceneHinted(play::Click(Stages::kLightning, 2.5)));
  steps.push_back(find(7, 1.5));
  steps.push_back(find(12, 2.0));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::levelext_visits
