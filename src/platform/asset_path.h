#pragma once
// Paths the game names ("assets/audio/x", "interface/cursors/c") resolved
// below the assets root. A path that would leave the root (absolute, "..",
// backslashes, NUL) is refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The path below the assets root, without a leading "assets/"; nullopt when
// it would leave the root.
std::optional<std::filesystem::path> RelativeAssetPath(std::string_view path);
bool IsRegularFile(const std::filesystem::path& p);

}  // namespace platform
