#pragma once
// The services layer's small table, string and angle operations.
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {

class World;

namespace service_tables {

// Position from 1 of the first element equal to elem (from the end when
// reverse is set); 0 when absent or when arr is no list.
int FindIndex(const platform::Value& arr, const platform::Value& elem, bool reverse);
// Pieces between the occurrences of a one-character separator; a longer one
// never matches. "" gives no piece.
std::vector<std::string> StringDivide(const std::string& text, const std::string& div);
platform::Value ReverseTable(const platform::Value& t);
// Brought into [0, 2π).
double NormalizeAngle(double ang);

}  // namespace service_tables

// CopyTable: a deep copy of a record or list; anything else is traced as an
// error and gives an empty record.
platform::Value CopyTable(World& world, const platform::Value& in_table);

}  // namespace game
