#include "presenter/resource_files.h"

#include <system_error>

namespace presenter {
namespace {

constexpr std::string_view kAssetsPrefix = "assets/";

std::optional<std::filesystem::path> RelativePath(std::string_view res) {
  if (res.starts_with(kAssetsPrefix)) res.remove_prefix(kAssetsPrefix.size());
  if (res.empty() || res.find('\\') != std::string_view::npos ||
      res.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path rel(res);
  if (rel.has_root_path()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return rel;
}

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::optional<std::filesystem::path> ImageFileFor(const std::filesystem::path& assets_root,
                                                  std::string_view res) {
  const auto rel = RelativePath(res);
  if (!rel) return std::nullopt;
  const std::filesystem::path base = assets_root / *rel;
  if (rel->has_extension() && IsFile(base)) return base;
  std::filesystem::path png = base;
  png += ".png";
  if (IsFile(png)) return png;
  return std::nullopt;
}

}  // namespace presenter
