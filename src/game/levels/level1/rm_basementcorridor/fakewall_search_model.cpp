/*
 * Checks rows of the search's list against six fixed tasks: Known() judges a row by itself, and
 * HasTask() looks for a task among rows already kept.
 */
#include "game/levels/level1/rm_basementcorridor/fakewall_search_model.h"

#include <algorithm>

namespace game::level1 {

using platform::Value;

const std::vector<std::string>& FakewallSearchModel::Tasks() {
  static const std::vector<std::string> tasks = {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6"};
  return tasks;
}

std::string FakewallSearchModel::Object(const std::string& task) { return "spr_fakewall_" + task; }

bool FakewallSearchModel::Known(const Value& row) {
  // value() throws on anything but an object, so is_object() comes first; a missing task becomes
  // null and fails is_string().
  if (!row.is_object() || !row.value("task", Value()).is_string()) return false;
  const std::string task = row["task"].get<std::string>();
  const std::vector<std::string>& tasks = Tasks();
  // A row with task obj2 and object spr_fakewall_obj3 is refused, as the pair must match.
  return std::find(tasks.begin(), tasks.end(), task) != tasks.end() &&
         row.value("object", Value()) == Object(task);
}

bool FakewallSearchModel::HasTask(const Value& rows, const std::string& task) {
  return std::any_of(rows.begin(), rows.end(), [&](const Value& row) {
    return row.is_object() && row.value("task", Value()) == task;
  });
}

}  // namespace game::level1
