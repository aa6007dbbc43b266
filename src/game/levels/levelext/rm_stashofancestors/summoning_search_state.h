#pragma once
// The summoning ground's saved state: the `found` list of its win event.
// Only the next object takes a click, so a sound list is the first k tasks
// in order, six at most; a saved list is outside input and counts only
// that prefix.
#include <nlohmann/json.hpp>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/levelext/rm_stashofancestors/summoning_search_model.h"

namespace game::levelext {

class SummoningSearchState : public PuzzleState {
 public:
  explicit SummoningSearchState(SummoningSearchModel& model) : model_(model) {}

  void Reset() override { model_.found = platform::Value::array(); }
  platform::Value Save() const override { return model_.found; }
  // Keeps the longest prefix of rows in task order; `left_out` counts the
  // rest. False when the saved value is no list at all.
  bool Load(const platform::Value& saved) override;

  int left_out = 0;

 private:
  SummoningSearchModel& model_;
};

}  // namespace game::levelext
