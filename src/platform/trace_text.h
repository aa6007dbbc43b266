#pragma once
// How any text stands in the debug log. A line of the log is printable: line
// breaks, tabs and other C0 controls, DEL, C1 controls, the line and
// paragraph separators, the bidirectional controls and bytes that are no
// UTF-8 are written as escapes (\n, \r, \t, \xNN for each byte), and other
// UTF-8 text (accented names) stays as it is. So no name or value from a
// file or a record can end a line, forge another or drive a terminal, and no
// value can make a line longer than its bound.
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace platform {

// A value quoted in a trace is cut past this many characters, a whole line
// past the second; the cut says how many bytes the text had.
inline constexpr std::size_t kMaxTraceValueChars = 256;
inline constexpr std::size_t kMaxTraceLineChars = 2048;

// Text from outside the game (names, paths) as it may enter a trace line:
// escaped as above and the backslash too (so "\n" in a name reads "\\n"),
// and cut at the value bound.
std::string ForTrace(std::string_view outside);
// Paths only (a template, so a std::string or a literal picks the one above).
template <typename P>
requires std::same_as<P, std::filesystem::path> std::string ForTrace(const P& outside) {
  return ForTrace(std::string_view(outside.native()));
}

// A value (a saved state, a record) as one JSON text, cut at the value bound.
// Its own escapes are JSON's, so its backslashes stay as they are.
std::string ValueForTrace(const Value& value);
// Values only, as for paths.
template <typename V>
requires std::same_as<V, Value> std::string ForTrace(const V& value) {
  return ValueForTrace(value);
}

// A whole message as the log writes it: escaped as above but for the
// backslash (text that went through ForTrace is left as it is), and cut at
// the line bound.
std::string TraceLine(std::string_view message);

}  // namespace platform
