#pragma once
// What happened found by clicks: the pictures in the order the panel deals
// them, each one's object fading the others' turn in, then the zoom, the
// feather and the completion dialog.
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

// The label of the k-th picture's step, counted from 1.
inline std::string HappenedPictureStep(std::size_t k) { return "picture " + std::to_string(k + 1); }

// The k-th picture of the panel's order, found.
template <typename Hand>
inline std::string FindHappenedPicture(Hand& rig, std::size_t k) {
  using Happened = game::levelext::HoHohappened;
  auto* scene = rig.world().template FindAs<Happened>("ho_hohappened");
  if (!scene) return "not in the scene";
  const std::vector<std::string> order = scene->ItemOrder();
  if (k >= order.size()) return "the panel deals fewer pictures";
  for (int n = 1; n <= Happened::kPictures; ++n)
    if (Happened::Item(n) == order[k])
      return rig.Click(Happened::Object(n)) ? "" : Happened::Object(n) + " takes no click";
  return order[k] + " is no picture of the scene";
}

inline std::vector<PlayStep> WhatHappenedFinds() {
  using Happened = game::levelext::HoHohappened;
  // The first entry fades the objects in under the lock.
  std::vector<PlayStep> steps = {play::Wait(2.5)};
  for (std::size_t k = 0; k < static_cast<std::size_t>(Happened::kPictures); ++k)
    steps.push_back(play::Solve(
                        HappenedPictureStep(k),
                        [k](PlayRig& rig) { return FindHappenedPicture(rig, k); },
                        HintExpect::SceneOwn)
                        .Settle(1.2));
  // The zoom under the lock, then the feather.
  steps.push_back(play::Wait(4.0));
  steps.push_back(play::Click(Happened::Object(Happened::kFeather), 2.0).Expect(HintExpect::SceneOwn));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::levelext_visits
