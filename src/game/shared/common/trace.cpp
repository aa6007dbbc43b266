/*
 * Turns platform values into text and writes them to the platform's log. The dump functions share
 * one key walk and one value formatter, so lists and records print alike. The typed trace funnels
 * its loosely typed form into the int and text form, which tests the flags. The stamped trace
 * skips those flags and puts the local time first.
 */
#include "game/shared/common/trace.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

namespace game {

using platform::Value;

namespace {

constexpr std::string_view kIdentityText = "table";

bool IsRecord(const Value& v) { return v.is_object() || v.is_array(); }

// Calls fn(key text, value) for each key in the record's own order; lists are
// keyed 1, 2, ...
template <typename Fn>
void ForEachKey(const Value& record, Fn&& fn) {
  if (record.is_array()) {
    for (std::size_t i = 0; i < record.size(); ++i) fn(std::to_string(i + 1), record[i]);
    return;
  }
  for (auto it = record.begin(); it != record.end(); ++it) fn(it.key(), it.value());
}

std::string Repeat(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// strftime returns 0 when the result does not fit in buf, so the stamp is then empty rather than
// cut off.
std::string LocalStamp(const platform::DeviceInfo& device) {
  const std::tm tm = device.LocalTime();
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof(buf), kTraceStampFormat, &tm);
  return std::string(buf, n);
}

}  // namespace

std::string ValueText(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "nil";
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return v.dump();
  if (v.is_number_float()) return fmt::format("{}", v.get<double>());
  return std::string(kIdentityText);
}

std::string TableString(const Value& tbl, std::string_view prefix) {
  std::string out;
  if (!IsRecord(tbl)) return out;
  ForEachKey(tbl, [&](const std::string& key, const Value& value) {
    out += fmt::format("\n{}{}=>{}", prefix, key, ValueText(value));
  });
  return out;
}

std::string TableToString(const Value& table_in, int table_depth, std::string_view symbol_lf,
                          std::string_view symbol_ct) {
  if (!IsRecord(table_in)) return {};
  // A negative depth counts as 0. Only depth 0 starts with a line end, so nested dumps follow
  // their parent's row directly: {"a":{"b":2}} gives "\na = table\n\tb = 2\n" with the default
  // symbols.
  const int depth = std::max(table_depth, 0);
  const std::string indent = Repeat(symbol_ct, depth);
  std::string out = depth == 0 ? std::string(symbol_lf) : std::string();
  ForEachKey(table_in, [&](const std::string& key, const Value& value) {
    const std::string text =
        value.is_string() ? "'" + value.get<std::string>() + "'" : ValueText(value);
    out += indent + key + " = " + text + std::string(symbol_lf);
    // A record at depth 32 still prints its own rows, but its children stay as identity text,
    // which bounds the recursion.
    if (IsRecord(value) && depth < kMaxDumpDepth)
      out += TableToString(value, depth + 1, symbol_lf, symbol_ct);
  });
  return out;
}

void Trace::LogTrace(const Value& logtrace_type, const std::optional<std::string>& logtrace_text) {
  if (!flags_) return;
  if (logtrace_type.is_string() && !logtrace_text) {
    LogTrace(1, logtrace_type.get<std::string>());
    return;
  }
  if (!logtrace_type.is_number_integer()) return;
  // Read as long long so that a number beyond int fails the range test instead of being narrowed
  // into 1..5.
  const long long level = logtrace_type.get<long long>();
  if (level < 1 || level > 5) return;
  LogTrace(static_cast<int>(level), logtrace_text.value_or(std::string()));
}

void Trace::LogTrace(int level, std::string_view text) {
  if (!flags_ || level < 1 || level > 5) return;
  const auto index = static_cast<std::size_t>(level - 1);
  if ((*flags_)[index] != 1) return;
  platform_.log().Write(fmt::format("{} || {}", kTracePrefixes[index], text));
}

void Trace::StampedTrace(const std::vector<Value>& values) const {
  std::string text = " ";
  // A single record starts on the stamp's line at one indent; among several values each record
  // gets its own "table" heading, and each other value ends in "; ".
  if (values.size() == 1) {
    text += IsRecord(values[0]) ? TableToString(values[0], 1) : ValueText(values[0]);
  } else {
    for (const Value& v : values) {
      if (IsRecord(v))
        text += "\n" + std::string(kIdentityText) + "\n" + TableToString(v, 1);
      else
        text += ValueText(v) + "; ";
    }
  }
  platform_.log().Write(LocalStamp(platform_.device()) + text);
}

}  // namespace game
