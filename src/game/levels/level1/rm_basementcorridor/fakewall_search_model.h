#pragma once
// The false wall's search as rules: six tasks, each its own object, and
// the `found` list of rows the task panel writes, each {task, object}.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/value.h"

namespace game::level1 {

class FakewallSearchModel {
 public:
  // The task whose find also lifts the map's overlay.
  static constexpr const char* kOverlayTask = "obj5";

  // The task ids, in panel order, and the object of each.
  static const std::vector<std::string>& Tasks();
  static std::string Object(const std::string& task);
  // Whether a row names one of the tasks and that task's own object.
  static bool Known(const platform::Value& row);
  static bool HasTask(const platform::Value& rows, const std::string& task);

  platform::Value found = platform::Value::array();
};

}  // namespace game::level1
