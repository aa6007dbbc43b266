#pragma once
// Small helpers of the port layer: deep copies, the choice between string
// ids, where an object's chain of parents ends, and text dumps of records.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/shared/hubs/port_types.h"
#include "platform/value.h"

namespace game {

class World;

class PortUtilities {
 public:
  explicit PortUtilities(World& world) : world_(world) {}

  void Publish();

  // Values are copied whole, nested records too.
  static platform::Value clone(const platform::Value& value) { return value; }
  // The first id with a text of its own; the first id when none has (or none is given: "").
  std::string string_check(const std::vector<std::string>& ids) const;
  bool topParentIsStorage(const std::string& name) const;
  // Traces the ancestors of the object, top first.
  void check_parent_parametrs(const std::string& name) const;
  // Not a record: "". Each key gives one line, nested records their own lines one indent deeper.
  static std::string TableToString(const platform::Value& table, const TableDumpStyle& style);

 private:
  std::vector<std::string> Ancestors(const std::string& name) const;

  World& world_;
};

}  // namespace game
