#pragma once
// The framework's two trace outputs, both into the platform's debug log: the
// typed trace of `common` (five levels, written only while its flags exist,
// that is in builds that are both cheat and editor builds) and the stamped
// trace of `cmn` (any values, always written), with the record dumps they use.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/value.h"

namespace game {

inline constexpr std::array<std::string_view, 5> kTracePrefixes = {
    "[ cmn.UNKNOWN ]", "[ cmn.INFO ]   ", "[ cmn.MESSAGE ]", "[ cmn.WARNING ]", "[ cmn.ERROR ]  "};
inline constexpr const char* kTraceStampFormat = "%Y-%m-%d %H:%M:%S";
// Dumps recurse; records nested deeper than this are shown by their identity only.
inline constexpr int kMaxDumpDepth = 32;

// The text form of a value: texts as they are, records and lists by their
// identity text "table", null as "nil".
std::string ValueText(const platform::Value& v);
// One line per key: line end, prefix, key, "=>", value; nested records are not expanded.
std::string TableString(const platform::Value& tbl, std::string_view prefix);
// A multi-line dump; "" for anything that is not a record or list. Lists are
// keyed from 1.
std::string TableToString(const platform::Value& table_in, int table_depth = 0,
                          std::string_view symbol_lf = "\n", std::string_view symbol_ct = "\t");

class Trace {
 public:
  explicit Trace(platform::Platform& platform) : platform_(platform) {}

  // Switches all five levels on.
  void EnableAll() { flags_ = std::array<int, 5>{1, 1, 1, 1, 1}; }
  bool Enabled() const { return flags_.has_value(); }

  // `common.LogTrace`: a level 1..5 and a text, or a text alone (level 1).
  void LogTrace(const platform::Value& logtrace_type,
                const std::optional<std::string>& logtrace_text);
  void LogTrace(int level, std::string_view text);
  // `cmn.LogTrace`: the local time stamp and the values.
  void StampedTrace(const std::vector<platform::Value>& values) const;

 private:
  platform::Platform& platform_;
  std::optional<std::array<int, 5>> flags_;
};

}  // namespace game
