#pragma once
// Where an object's resource lies on disk: "assets/levels/level1/rm_x/spr_x"
// names <assets root>/levels/level1/rm_x/spr_x.png.
#include <filesystem>
#include <optional>
#include <string_view>

namespace presenter {

// The image file for a resource name, when one exists. Names that would
// leave the assets root (absolute, "..", backslashes) answer nothing.
std::optional<std::filesystem::path> ImageFileFor(const std::filesystem::path& assets_root,
                                                  std::string_view res);

}  // namespace presenter
