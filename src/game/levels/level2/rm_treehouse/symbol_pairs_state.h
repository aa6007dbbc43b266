#pragma once
// The symbol pairs' saved state: the `found` list of their win event. A
// saved list is outside input: it is checked before its rows delete a
// sprite or place the lizard.
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs_model.h"

namespace game::level2 {

class SymbolPairsState : public PuzzleState {
 public:
  explicit SymbolPairsState(SymbolPairsModel& model) : model_(model) {}

  void Reset() override { model_.Reset(); }
  platform::Value Save() const override;
  // Keeps at most ten rows naming a pair 1..6 and a sprite of that pair,
  // each sprite once, and counts the others in `left_out`. False when the
  // saved value is no list at all.
  bool Load(const platform::Value& saved) override;

  int left_out = 0;

 private:
  SymbolPairsModel& model_;
};

}  // namespace game::level2
