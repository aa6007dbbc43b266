#pragma once
// The tree of life's six objects by clicks in the strip's order; split
// where the script stops half-way.
#include <string>
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> TreeOfLifeFinds(int first, int last) {
  std::vector<PlayStep> steps;
  for (int n = first; n <= last; ++n)
    steps.push_back(play::Click("spr_treeoflife3_obj" + std::to_string(n), 1.5)
                        .Expect(HintExpect::MiniPanel));
  return steps;
}

}  // namespace testing_support::level3_visits
