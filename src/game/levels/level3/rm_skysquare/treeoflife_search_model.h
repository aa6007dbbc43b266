#pragma once
// The tree of life's search by name: six tasks found in one fixed order,
// each its own object and its own picture on the strip.
#include <string>

namespace game::level3 {

struct TreeOfLifeSearchModel {
  static constexpr int kTasks = 6;

  // The task id of the k-th find, from 1.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  static std::string Object(int k) { return "spr_treeoflife3_" + Task(k); }
  static std::string Picture(int k) { return "spr_treeoflife3_mho_icon_" + std::to_string(k); }
};

}  // namespace game::level3
