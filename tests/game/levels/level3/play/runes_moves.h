#pragma once
// The runes on Rhea's windowsill, each carried by the mouse onto its own
// place of the cap; split where the script stops half-way.
#include <string>
#include <vector>

#include "game/levels/level2/play/apprentice_moves.h"
#include "game/levels/level3/rm_rheasroom/rheasroom.h"
#include "platform/hit_test.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

using level2_visits::DragPieceTo;

// Carried by the mouse from its middle onto its place's.
template <class Hand>
std::string LayRune(Hand& rig, int rune) {
  using game::level3::RunesPuzzle;
  const platform::Object* from = rig.scene().Find(RunesPuzzle::Rune(rune));
  const platform::Object* to = rig.scene().Find(RunesPuzzle::Place(rune));
  if (!from || !to) return "rune " + std::to_string(rune) + " or its place is missing";
  if (!rig.TakesClick(RunesPuzzle::Rune(rune)))
    return RunesPuzzle::Rune(rune) + " does not take the press";
  DragPieceTo(rig, *from, platform::InputAreaCentre(rig.scene(), *to));
  rig.Wait(0.2);
  game::World& world = rig.world();
  auto* room = world.FindAs<game::level3::RheasRoom>(game::level3::RheasRoom::kRoom);
  if (room && room->Runes().Layout()[static_cast<std::size_t>(rune - 1)] != rune &&
      !rig.IsDone(RunesPuzzle::kWinEvent))
    return "rune " + std::to_string(rune) + " did not stay on its place";
  return "";
}

// Runes [first, last], each onto the place of its number.
struct RuneRange {
  int first = 1;
  int last = game::level3::RunesPuzzleModel::kRunes;
};

inline std::string RuneStep(int rune) { return "rune " + std::to_string(rune); }

inline std::vector<PlayStep> RuneMoves(RuneRange range) {
  std::vector<PlayStep> steps;
  for (int n = range.first; n <= range.last; ++n)
    steps.push_back(play::Solve(RuneStep(n),
                                [n](PlayRig& rig) { return LayRune(rig, n); }, HintExpect::Step));
  return steps;
}

}  // namespace testing_support::level3_visits
