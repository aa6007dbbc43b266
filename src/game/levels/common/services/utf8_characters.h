#pragma once
// Whole UTF-8 characters of a text: where each one begins, so a text can be
// cut between characters and never inside one.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The byte offset where each character begins, in order; none when the text
// is not valid UTF-8 (a stray or missing continuation byte, an overlong or
// surrogate form, a code point past U+10FFFF).
std::optional<std::vector<std::size_t>> Utf8CharacterStarts(std::string_view text);

}  // namespace game
