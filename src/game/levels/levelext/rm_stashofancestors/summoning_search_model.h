#pragma once
// The summoning ground's search as rules: six tasks found in one fixed
// order, each its own object, its own icon on the panel and its own copy in
// the room view, and the `found` list of rows the task panel writes.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/value.h"

namespace game::levelext {

class SummoningSearchModel {
 public:
  static constexpr int kTasks = 6;

  // The task id of the k-th find, from 1.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  static std::string Object(int k) { return "spr_summoningground_mho_" + Task(k); }
  static std::string Icon(int k) { return "spr_summoningground_mho_icon_" + std::to_string(k); }
  static std::string RoomCopy(int k) { return "spr_stashofancestors_summoningground_mho_" + Task(k); }
  // Whether a row is the k-th find.
  static bool IsFind(const platform::Value& row, int k);

  platform::Value found = platform::Value::array();
};

}  // namespace game::levelext
