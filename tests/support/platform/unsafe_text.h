#pragma once
// Characters that must never reach a log line as they are, each with the
// escape the line shows instead: every C0 control, DEL, every C1 control
// (U+0085 among them), the line and paragraph separators, the direction
// marks, and bytes that are no UTF-8.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace testing_support {

struct UnsafeText {
  std::string raw;
  std::string escaped;
};

inline std::string ByteEscapes(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
  return out;
}

inline const std::vector<UnsafeText>& UnsafeTexts() {
  static const std::vector<UnsafeText> texts = [] {
    std::vector<UnsafeText> out;
    for (int c = 0; c < 0x20; ++c) {
      const std::string raw(1, static_cast<char>(c));
      std::string escaped = ByteEscapes(raw);
      if (c == '\n') escaped = "\\n";
      if (c == '\r') escaped = "\\r";
      if (c == '\t') escaped = "\\t";
      out.push_back({raw, escaped});
    }
    out.push_back({"\x7f", "\\x7f"});
    for (int c = 0x80; c < 0xa0; ++c) {
      const std::string raw = {static_cast<char>(0xc2), static_cast<char>(c)};
      out.push_back({raw, ByteEscapes(raw)});
    }
    for (const char* raw :
         {"\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x80\x8f",
          "\xd8\x9c",
          // No UTF-8: stray, overlong, surrogate, past U+10FFFF, cut short.
          "\x80", "\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x80"})
      out.push_back({raw, ByteEscapes(raw)});
    return out;
  }();
  return texts;
}

// A line as the log may hold it when all the rest of it is ASCII: no control
// byte and no byte past ASCII.
inline bool AllPrintableAscii(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x7f;
  });
}

// No C0 control and no DEL: what a whole log of any text may be checked for.
inline bool NoControlByte(std::string_view line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
}

}  // namespace testing_support
