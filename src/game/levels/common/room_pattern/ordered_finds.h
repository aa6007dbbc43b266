#pragma once
// Which objects a search's finds are and in what order: rows {task
// "obj<k>", object} of its win event's `found` list. Only the declaration
// of Value: the saved list itself is in ordered_search_state.h.
#include <functional>
#include <string>

#include "platform/value.h"

namespace game {

enum class FindOrder { Fixed, Any };

struct OrderedFinds {
  int tasks = 6;
  // The k-th find's object, from 1.
  std::function<std::string(int)> object;
  FindOrder order = FindOrder::Fixed;

  // The task id of the k-th find.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  // Whether a row is the k-th find.
  bool IsFind(const platform::Value& row, int k) const;
  // The find a row is, from 1; 0 when it is none.
  int FindOf(const platform::Value& row) const;
  // Whether a list of rows holds the k-th find.
  bool Holds(const platform::Value& rows, int k) const;
};

}  // namespace game
