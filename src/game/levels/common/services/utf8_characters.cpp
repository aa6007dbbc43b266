#include "game/levels/common/services/utf8_characters.h"

#include <cstdint>

namespace game {

namespace {

// The length of the character whose lead byte this is; 0 for a byte that
// cannot lead one.
std::size_t LeadLength(std::uint8_t b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The second byte's range narrows for the leads that could form overlong,
// surrogate or out-of-range code points.
bool SecondByteFits(std::uint8_t lead, std::uint8_t second) {
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second <= 0x8F;
  return true;
}

}  // namespace

std::optional<std::vector<std::size_t>> Utf8CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t len = LeadLength(lead);
    if (len == 0 || i + len > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < len; ++k)
      if (!IsContinuation(static_cast<std::uint8_t>(text[i + k]))) return std::nullopt;
    if (len > 1 && !SecondByteFits(lead, static_cast<std::uint8_t>(text[i + 1])))
      return std::nullopt;
    starts.push_back(i);
    i += len;
  }
  return starts;
}

}  // namespace game
