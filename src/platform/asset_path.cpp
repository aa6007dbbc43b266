/*
 * Turns a path named by the game into one relative to the assets root, or refuses it, by checking
 * the text alone; IsRegularFile is the part that asks the disk.
 */
#include "platform/asset_path.h"

#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kAssetsPrefix = "assets/";

}  // namespace

std::optional<std::filesystem::path> RelativeAssetPath(std::string_view path) {
  // "assets/audio/x" becomes "audio/x"; "assets/" alone becomes empty and is refused below.
  if (path.starts_with(kAssetsPrefix)) path.remove_prefix(kAssetsPrefix.size());
  if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path rel(path);
  // Joining an absolute path to a root with operator/ would discard the root.
  if (rel.has_root_path()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return rel;
}

bool IsRegularFile(const std::filesystem::path& p) {
  std::error_code ec;
  // The error_code overload makes a failed lookup return false instead of throwing.
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace platform
