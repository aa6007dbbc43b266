#pragma once
// The blackthorn's pairs by clicks, level by level: each pair's two cards
// in turn, the climb after a level's last pair; split by levels where the
// script stops part-way.
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> BlackthornPairsClicks(int first_level, int last_level) {
  using game::level3::BlackthornPairs;
  // Cards of one type lie side by side: 1 and 2, 3 and 4, 5 and 6.
  static const int kCards[] = {4, 6, 4};
  std::vector<PlayStep> steps;
  for (int level = first_level; level <= last_level; ++level) {
    for (int card = 1; card <= kCards[level - 1]; ++card)
      steps.push_back(play::Click(BlackthornPairs::Card(level, card), card % 2 ? 0.6 : 1.2)
                          .Expect(HintExpect::MiniGame));
    steps.push_back(play::Wait(2.0));
  }
  return steps;
}

}  // namespace testing_support::level3_visits
