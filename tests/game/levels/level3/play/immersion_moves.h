#pragma once
// The immersion by drags from its item panel: the note object onto the
// closed note, which opens it, then onto its own place; every other object
// onto its place, the panel scrolled by its arrows until the entry shows;
// then the box and the completion dialog.
#include <string>
#include <vector>

#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

template <class Hand>
std::string DropImmersionEntry(Hand& rig, const std::string& x, const std::string& on) {
  using Immersion = game::level3::HoHoimmersion;
  const std::string entry = Immersion::Entry(x);
  for (const char* side : {"right", "left"})
    for (int i = 0; i < 10 && !rig.TakesClick(entry); ++i) {
      rig.Click(std::string("obj_int_itempanel_btn_") + side);
      rig.Wait(0.5);
    }
  if (!rig.TakesClick(entry)) return entry + " cannot be brought into view";
  return rig.Drop(entry, on, 1.5) ? "" : "nothing was dragged from " + entry;
}

// Each drop: the entry of the object and where it goes, in play order.
struct ImmersionDrop {
  std::string object;
  std::string onto;
};
inline std::vector<ImmersionDrop> ImmersionDrops() {
  using Immersion = game::level3::HoHoimmersion;
  std::vector<ImmersionDrop> drops = {{Immersion::kNoteTask, Immersion::kNote},
                                      {Immersion::kNoteTask, Immersion::Place(Immersion::kNoteTask)}};
  for (const std::string& x : Immersion::Objects())
    if (x != Immersion::kNoteTask) drops.push_back({x, Immersion::Place(x)});
  return drops;
}
inline std::string ImmersionStep(const ImmersionDrop& drop) {
  return "immersion " + drop.object + " onto " + drop.onto;
}

inline std::vector<PlayStep> ImmersionMoves() {
  using Immersion = game::level3::HoHoimmersion;
  std::vector<PlayStep> steps = {play::Wait(1.0)};
  for (const ImmersionDrop& drop : ImmersionDrops())
    steps.push_back(play::Solve(
        ImmersionStep(drop),
        [drop](PlayRig& rig) { return DropImmersionEntry(rig, drop.object, drop.onto); },
        HintExpect::SceneOwn));
  steps.push_back(play::Wait(1.0));
  steps.push_back(play::Click(Immersion::kBox, 2.5).Expect(HintExpect::SceneOwn));
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::level3_visits
