#pragma once
// The tree trunk's symbol pairs found by clicks: both sprites of each pair,
// the pick judged before the next.
#include <string>
#include <vector>

#include "game/levels/level2/rm_treehouse/symbol_pairs_model.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

struct SymbolPairRun {
  int first = 1;
  int last = game::level2::SymbolPairsModel::kPairs;
};

inline std::vector<PlayStep> SymbolPairClicks(const SymbolPairRun& run) {
  using game::level2::SymbolPairsModel;
  constexpr double kJudged = 0.8;
  std::vector<PlayStep> steps;
  for (int pair = run.first; pair <= run.last; ++pair) {
    steps.push_back(
        play::Click(SymbolPairsModel::Sprite({pair, 1}), 0.1).Expect(HintExpect::MiniPanel));
    steps.push_back(
        play::Click(SymbolPairsModel::Sprite({pair, 2}), kJudged).Expect(HintExpect::MiniPanel));
  }
  return steps;
}

}  // namespace testing_support::level2_visits
