#pragma once
// How many lines of a platform's log hold a fragment: what the rigs' tests
// count traces with.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace test_support {

inline int CountLogLines(const platform::Log& log, std::string_view fragment) {
  int n = 0;
  for (const std::string& line : log.Lines())
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

// The length of the log's longest line: no trace may pass the log's bound.
inline std::size_t LongestLogLine(const platform::Log& log) {
  std::size_t longest = 0;
  for (const std::string& line : log.Lines()) longest = std::max(longest, line.size());
  return longest;
}

}  // namespace test_support
