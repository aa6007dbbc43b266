#include "platform/trace_text.h"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Room kept at the end of a cut text for the note saying so.
constexpr std::size_t kCutNoteRoom = 48;

struct EscapeRule {
  bool backslash = false;
  std::size_t limit = 0;
};

unsigned char ByteAt(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

bool IsContinuation(std::string_view text, std::size_t at, unsigned char low = 0x80,
                    unsigned char high = 0xbf) {
  return at < text.size() && ByteAt(text, at) >= low && ByteAt(text, at) <= high;
}

// The length of the well-formed UTF-8 sequence at `at` (overlong forms,
// surrogates and code points past U+10FFFF are not), 0 for none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const unsigned char lead = ByteAt(text, at);
  if (lead >= 0xc2 && lead <= 0xdf) return IsContinuation(text, at + 1) ? 2 : 0;
  if (lead >= 0xe0 && lead <= 0xef) {
    const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
    return IsContinuation(text, at + 1, low, high) && IsContinuation(text, at + 2) ? 3 : 0;
  }
  if (lead >= 0xf0 && lead <= 0xf4) {
    const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
    return IsContinuation(text, at + 1, low, high) && IsContinuation(text, at + 2) &&
                   IsContinuation(text, at + 3)
               ? 4
               : 0;
  }
  return 0;
}

std::uint32_t CodePoint(std::string_view text, std::size_t at, std::size_t length) {
  static constexpr unsigned char kLeadMask[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  std::uint32_t cp = ByteAt(text, at) & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (ByteAt(text, at + k) & 0x3f);
  return cp;
}

// C1 controls, the line and paragraph separators and the marks that turn
// or embed the direction of what follows them on a terminal's line.
bool IsUnicodeControl(std::uint32_t cp) {
  return (cp >= 0x80 && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029 || cp == 0x061c ||
         cp == 0x200e || cp == 0x200f || (cp >= 0x202a && cp <= 0x202e) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

void AppendBytes(std::string& unit, std::string_view text, std::size_t at, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) unit += fmt::format("\\x{:02x}", ByteAt(text, at + k));
}

// The written form of the character at `at` into `unit`; answers how many
// bytes of `text` it stands for.
std::size_t NextUnit(std::string_view text, std::size_t at, bool backslash, std::string& unit) {
  unit.clear();
  const unsigned char byte = ByteAt(text, at);
  if (byte < 0x80) {
    if (byte == '\\' && backslash)
      unit = "\\\\";
    else if (byte == '\n')
      unit = "\\n";
    else if (byte == '\r')
      unit = "\\r";
    else if (byte == '\t')
      unit = "\\t";
    else if (byte < 0x20 || byte == 0x7f)
      AppendBytes(unit, text, at, 1);
    else
      unit = static_cast<char>(byte);
    return 1;
  }
  const std::size_t length = SequenceLength(text, at);
  if (length == 0) {
    AppendBytes(unit, text, at, 1);
    return 1;
  }
  if (IsUnicodeControl(CodePoint(text, at, length)))
    AppendBytes(unit, text, at, length);
  else
    unit.assign(text.substr(at, length));
  return length;
}

std::string Escape(std::string_view text, const EscapeRule& rule) {
  std::string out;
  out.reserve(std::min(text.size(), rule.limit));
  std::string unit;
  std::size_t kept = 0;  // the longest whole prefix that leaves room for the note
  for (std::size_t at = 0; at < text.size();) {
    at += NextUnit(text, at, rule.backslash, unit);
    if (out.size() + unit.size() > rule.limit) {
      out.resize(kept);
      out += fmt::format(" ... (cut; {} bytes in all)", text.size());
      return out;
    }
    out += unit;
    if (out.size() + kCutNoteRoom <= rule.limit) kept = out.size();
  }
  return out;
}

}  // namespace

std::string ForTrace(std::string_view outside) {
  return Escape(outside, {.backslash = true, .limit = kMaxTraceValueChars});
}

std::string ValueForTrace(const Value& value) {
  return Escape(value.dump(-1, ' ', false, Value::error_handler_t::replace),
                {.backslash = false, .limit = kMaxTraceValueChars});
}

std::string TraceLine(std::string_view message) {
  return Escape(message, {.backslash = false, .limit = kMaxTraceLineChars});
}

}  // namespace platform
