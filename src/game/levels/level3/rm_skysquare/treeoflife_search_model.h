#pragma once
// The tree of life's search as rules: six tasks found in one fixed order,
// each its own object and its own picture on the strip, and the `found`
// list of rows the task panel writes, each {task, object}.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/value.h"

namespace game::level3 {

class TreeOfLifeSearchModel {
 public:
  static constexpr int kTasks = 6;

  // The task id of the k-th find, from 1.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  static std::string Object(int k) { return "spr_treeoflife3_" + Task(k); }
  static std::string Picture(int k) { return "spr_treeoflife3_mho_icon_" + std::to_string(k); }
  // Whether a row is the k-th find.
  static bool IsFind(const platform::Value& row, int k);
  // The finds so far: the rows of `found`, all in task order.
  int Count() const { return static_cast<int>(found.size()); }

  platform::Value found = platform::Value::array();
};

}  // namespace game::level3
