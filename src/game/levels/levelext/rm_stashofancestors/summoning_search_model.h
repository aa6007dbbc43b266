#pragma once
// The summoning ground's search by name: six tasks found in one fixed
// order, each its own object, its own icon on the panel and its own copy in
// the room view.
#include <string>

namespace game::levelext {

struct SummoningSearchModel {
  static constexpr int kTasks = 6;

  // The task id of the k-th find, from 1.
  static std::string Task(int k) { return "obj" + std::to_string(k); }
  static std::string Object(int k) { return "spr_summoningground_mho_" + Task(k); }
  static std::string Icon(int k) { return "spr_summoningground_mho_icon_" + std::to_string(k); }
  static std::string RoomCopy(int k) { return "spr_stashofancestors_summoningground_mho_" + Task(k); }
};

}  // namespace game::levelext
