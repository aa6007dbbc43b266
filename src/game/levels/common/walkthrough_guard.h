#pragma once
// The bounds of a walkthrough file, checked before its rows are read: a file
// larger than any chapter's is refused unread, and one nested deeper than a
// row's list of prerequisites is refused at its first bracket past that
// depth, so neither costs more than the bound.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

// A real chapter's walkthrough is some tens of kilobytes.
inline constexpr std::uintmax_t kMaxWalkthroughBytes = 4u * 1024u * 1024u;
// {"rows": [{"prerequisites": [...]}]}: four levels.
inline constexpr int kMaxWalkthroughDepth = 4;

// Why the file is refused unread ("" when it is not): larger than the bound.
std::string WalkthroughSizeFault(const std::filesystem::path& file);

struct GuardedWalkthrough {
  std::optional<platform::Value> value;
  // Why there is no value: too large, not JSON, or nested too deep.
  std::string fault;
};
GuardedWalkthrough ParseWalkthroughText(std::string_view text);

}  // namespace game
