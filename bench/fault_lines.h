#pragma once
// The trace lines of a run that show a fault in the content or the wiring: an
// unset hub entry, an unknown action, a missing object or item object, an
// event without a progress entry. A benchmark of a run that writes them
// measures a broken run, so it counts them and shows them once.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace bench_support {

inline bool IsFaultLine(std::string_view line) {
  constexpr std::array<std::string_view, 5> kFragments = {"hub entry ", "actions: no action '",
                                                          "no object '", "no item object '",
                                                          "has no progress entry"};
  for (std::string_view fragment : kFragments)
    if (line.find(fragment) != std::string_view::npos) return true;
  return false;
}

inline std::vector<std::string> FaultLines(const platform::Log& log) {
  std::vector<std::string> out;
  for (const std::string& line : log.Lines())
    if (IsFaultLine(line)) out.push_back(line);
  return out;
}

// Lines a case shows, on stderr under its name, so the figures stay readable
// on stdout.
inline void ShowLines(std::string_view what, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(what.size()), what.data(), line.c_str());
}

}  // namespace bench_support
