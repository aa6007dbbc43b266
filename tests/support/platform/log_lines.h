#pragma once
// How many lines of a platform's log hold a fragment: what the rigs' tests
// count traces with.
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

}  // namespace test_support
