/*
 * Small helpers over lists, strings and angles that answer unsuitable input with a plain default
 * instead of failing. Apart from the trace written by CopyTable, they have no side effects.
 */
#include "game/levels/common/services/service_tables.h"

#include <cmath>
#include <numbers>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace service_tables {

// The result counts from the front in both directions: in [5, 7, 5], searching for 5 gives 1, or 3
// with reverse set.
int FindIndex(const platform::Value& arr, const platform::Value& elem, bool reverse) {
  if (!arr.is_array()) return 0;
  const int n = static_cast<int>(arr.size());
  for (int k = 0; k < n; ++k) {
    const int i = reverse ? n - 1 - k : k;
    if (arr[static_cast<std::size_t>(i)] == elem) return i + 1;
  }
  return 0;
}

// Neighbouring or trailing separators give empty pieces: "a__b_" cut at "_" becomes "a", "", "b",
// "". An empty separator, like a longer one, returns the whole text as one piece.
std::vector<std::string> StringDivide(const std::string& text, const std::string& div) {
  if (text.empty()) return {};
  if (div.size() != 1) return {text};
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(div[0]); at != std::string::npos; at = text.find(div[0], from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

platform::Value ReverseTable(const platform::Value& t) {
  platform::Value out = platform::Value::array();
  if (!t.is_array()) return out;
  for (auto it = t.rbegin(); it != t.rend(); ++it) out.push_back(*it);
  return out;
}

double NormalizeAngle(double ang) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  if (!std::isfinite(ang)) return 0.0;
  ang = std::fmod(ang, kTurn);
  // fmod keeps the sign of its input, so -π/2 is still negative here and becomes 3π/2.
  if (ang < 0.0) ang += kTurn;
  // fmod of a tiny negative angle may land on the turn itself.
  return ang >= kTurn ? 0.0 : ang;
}

}  // namespace service_tables

platform::Value CopyTable(World& world, const platform::Value& in_table) {
  if (in_table.is_object() || in_table.is_array()) return in_table;
  world.hubs().common.LogTrace(platform::Value(5), std::string("in_table must be table"));
  return platform::Value::object();
}

}  // namespace game
