/*
 * Turns values into text for traces. TraceText joins a list of values, passing tables to
 * TableString, whose recursive Dump writes one line per entry, and other values to ValueText.
 * Nested tables are labelled by IdentityText, a hash of their content.
 */
#include "game/toolkit/value_text.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace game::toolkit {

namespace {

// Deeper tables are cut in the dump rather than walked.
constexpr int kMaxDumpDepth = 64;

std::string NumberText(const platform::Value& v) {
  if (v.is_number_integer()) return v.dump();
  const double d = v.get<double>();
  // Whole floating values print without a fraction, 3.0 as "3"; from 1e15 on they get 14
  // significant digits, as in "1e+15".
  if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15) return fmt::format("{:.0f}", d);
  return fmt::format("{:.14g}", d);
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void Dump(const platform::Value& t, const std::string& p, int depth, std::string& out) {
  out += p;
  // Bounds the recursion: a table at this depth shows as "..." in place of its entries.
  if (depth >= kMaxDumpDepth) {
    out += fmt::format("\n\t{}...", p);
    return;
  }
  auto entry = [&](const std::string& key, const platform::Value& v) {
    if (IsTable(v)) {
      out += fmt::format("\n{}\t{} :: {}", p, key, IdentityText(v));
      Dump(v, p + "\t", depth + 1, out);
    } else {
      out += fmt::format("\n\t{}{} => {}", p, key, ValueText(v));
    }
  };
  if (t.is_array()) {
    // Array entries are numbered from 1.
    for (std::size_t i = 0; i < t.size(); ++i) entry(std::to_string(i + 1), t[i]);
  } else {
    for (auto it = t.begin(); it != t.end(); ++it) entry(it.key(), it.value());
  }
}

}  // namespace

bool IsTable(const platform::Value& v) { return v.is_array() || v.is_object(); }

std::string ValueText(const platform::Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return NumberText(v);
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "nil";
  if (IsTable(v)) return IdentityText(v);
  return v.dump();
}

// Made from content, not from an address: two tables with equal content get the same text, and a
// changed table gets a new one.
std::string IdentityText(const platform::Value& table) {
  // Text made in the game may hold bytes that are no UTF-8: a trace of its
  // table must not throw.
  const std::string text = table.dump(-1, ' ', false, platform::Value::error_handler_t::replace);
  return fmt::format("table: {:016x}", Fnv1a(text));
}

std::string TableString(const platform::Value& table, const std::string& indent) {
  std::string out;
  // A value that is no table yields the indent alone.
  if (!IsTable(table)) return indent;
  Dump(table, indent, 0, out);
  return out;
}

std::string TraceText(const std::vector<platform::Value>& values) {
  std::size_t n = values.size();
  while (n > 0 && values[n - 1].is_null()) --n;
  // A single value gets no separator. Trailing nulls are dropped but inner ones kept: 1, null,
  // "a", null gives "1; nil; a; ".
  if (n == 1) return IsTable(values[0]) ? TableString(values[0], "\t") : ValueText(values[0]);
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    const platform::Value& v = values[i];
    if (IsTable(v))
      out += fmt::format("\n{}{}\n", IdentityText(v), TableString(v, "\t"));
    else
      out += fmt::format("{}; ", ValueText(v));
  }
  return out;
}

}  // namespace game::toolkit
