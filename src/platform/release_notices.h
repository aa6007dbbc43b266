#pragma once
// The notice of a request to release the resources no longer in use.
#include <string_view>

namespace platform::notices {

inline constexpr std::string_view kReleaseUnused = "platform.release_unused";

}  // namespace platform::notices
