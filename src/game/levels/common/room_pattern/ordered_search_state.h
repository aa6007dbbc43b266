#pragma once
// An ordered search's saved state: the `found` list of its win event, rows
// {task "obj<k>", object} that the task panel writes. Only the next object
// takes a click, so a sound list is the first k tasks in order, `tasks` at
// most; a saved list is outside input and counts only that prefix.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "platform/value.h"

namespace game {

struct OrderedFinds {
  int tasks = 6;
  // The k-th find's object, from 1.
  std::function<std::string(int)> object;

  // The task id of the k-th find.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  // Whether a row is the k-th find.
  bool IsFind(const platform::Value& row, int k) const;
};

class OrderedFindsState : public PuzzleState {
 public:
  explicit OrderedFindsState(const OrderedFinds& finds) : finds_(finds) {}

  void Reset() override { found_ = platform::Value::array(); }
  platform::Value Save() const override { return found_; }
  // Keeps the longest prefix of rows in task order; `left_out` counts the
  // rest. False when the saved value is no list at all.
  bool Load(const platform::Value& saved) override;

  int left_out = 0;

 private:
  const OrderedFinds& finds_;
  platform::Value found_ = platform::Value::array();
};

}  // namespace game
