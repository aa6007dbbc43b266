/*
 * Turns a resource name into an existing image file by trying the path as named, then with ".png"
 * added.
 */
#include "presenter/resource_files.h"

#include "platform/asset_path.h"

#include <system_error>

namespace presenter {

std::optional<std::filesystem::path> ImageFileFor(const std::filesystem::path& assets_root,
                                                  std::string_view res) {
  const auto rel = platform::RelativeAssetPath(res);
  if (!rel) return std::nullopt;
  const std::filesystem::path base = assets_root / *rel;
  if (rel->has_extension() && platform::IsRegularFile(base)) return base;
  std::filesystem::path png = base;
  // Appended, not swapped in, so a dotted name keeps its ending: "a.b" is looked for as "a.b.png".
  png += ".png";
  if (platform::IsRegularFile(png)) return png;
  return std::nullopt;
}

}  // namespace presenter
