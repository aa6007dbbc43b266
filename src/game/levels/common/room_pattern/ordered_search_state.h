#pragma once
// A search's saved state: the `found` list of its win event, rows
// {task "obj<k>", object} that the task panel writes. A search in fixed
// order lets only the next object take a click, so a sound list is the
// first k tasks in order; one in any order holds each task at most once.
// Either way `tasks` rows at most: a saved list is outside input, and a row
// that is no find of the search would delete whatever it names.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/levels/common/room_pattern/ordered_finds.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "platform/value.h"

namespace game {

class OrderedFindsState : public PuzzleState {
 public:
  explicit OrderedFindsState(const OrderedFinds& finds) : finds_(finds) {}

  void Reset() override { found_ = platform::Value::array(); }
  platform::Value Save() const override { return found_; }
  // Keeps the rows the order allows (in fixed order the longest prefix, in
  // any order each find once); `left_out` counts the rest. False when the
  // saved value is no list at all.
  bool Load(const platform::Value& saved) override;

  int left_out = 0;

 private:
  // Whether `row` may follow the rows kept so far.
  bool Keeps(const platform::Value& kept, const platform::Value& row) const;

  const OrderedFinds& finds_;
  platform::Value found_ = platform::Value::array();
};

}  // namespace game
