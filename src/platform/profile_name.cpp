#include "platform/profile_name.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/value.h"

namespace platform {

namespace {

// Unicode white space beyond ASCII (U+0085 and the line and paragraph
// separators count as controls).
constexpr std::array<char32_t, 15> kWideSpaces = {0x00a0, 0x1680, 0x2000, 0x2001, 0x2002,
                                                  0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
                                                  0x2008, 0x2009, 0x200a, 0x202f, 0x3000};

bool IsUtf8(std::string_view text) {
  try {
    (void)Value(std::string(text)).dump();
    return true;
  } catch (const Value::exception&) {
    return false;
  }
}

// The code points of text already known to be UTF-8.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t cp = n == 1 ? lead : lead & (0x7f >> n);
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// A line or paragraph separator would break the name's line as a control does.
bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029;
}

bool IsWhiteSpace(char32_t cp) {
  return cp == ' ' || (cp >= 0x09 && cp <= 0x0d) ||
         std::find(kWideSpaces.begin(), kWideSpaces.end(), cp) != kWideSpaces.end();
}

}  // namespace

std::optional<std::string_view> ProfileNameRefusal(std::string_view name) {
  if (name.empty()) return "empty name";
  if (!IsUtf8(name)) return "the name is not UTF-8 text";
  const std::vector<char32_t> cps = CodePoints(name);
  if (std::any_of(cps.begin(), cps.end(), IsControl)) return "the name holds control characters";
  if (std::all_of(cps.begin(), cps.end(), IsWhiteSpace)) return "the name is only white space";
  return std::nullopt;
}

}  // namespace platform
