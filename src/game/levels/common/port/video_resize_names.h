#pragma once
// The module names the video resize keys whole rather than without a kind
// prefix (every chapter's inventory module, built or not): one list over the
// chapters in the data file port/video_resize_whole_names.json,
//
//   {"names": ["<chapter>_inv", ...]}
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/port/port_data_file.h"

namespace game {

inline constexpr port_data::DataFile kVideoResizeNamesFile{"video_resize_whole_names.json",
                                                           "names"};

// The names from the file's "names" value; nothing, and a trace line naming
// `file`, when it is not a list of names.
std::optional<std::vector<std::string>> ReadVideoResizeNames(const platform::Value& names,
                                                             std::string_view file,
                                                             platform::Log& log);

// The game's file; no names when it is missing or damaged.
std::vector<std::string> LoadVideoResizeNames(platform::SceneLoader& loader, platform::Log& log,
                                              const std::filesystem::path& assets_root);

}  // namespace game
