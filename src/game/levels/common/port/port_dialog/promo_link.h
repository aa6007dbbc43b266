#pragma once
// Which browser addresses the cross-promotion dialog may open: "https://",
// a host of letters, digits, dots and hyphens, and an optional path without
// blanks or control characters. Anything else could start another scheme or
// smuggle arguments to the opener.
#include <string_view>

namespace game {

bool IsSafePromoLink(std::string_view link);

}  // namespace game
