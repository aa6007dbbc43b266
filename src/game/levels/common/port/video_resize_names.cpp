/*
 * Turns the data file's "names" value into a list of strings, and turns every failure into an
 * empty list for the caller.
 */
#include "game/levels/common/port/video_resize_names.h"

#include <fmt/format.h>

namespace game {

std::optional<std::vector<std::string>> ReadVideoResizeNames(const platform::Value& names,
                                                             std::string_view file,
                                                             platform::Log& log) {
  if (!names.is_array()) {
    port_data::Fault(log, file, "'names' is not a list");
    return std::nullopt;
  }
  std::vector<std::string> out;
  // One bad entry rejects the whole list. The entries before it were all stored, so size plus one
  // is its position counted from 1: with two stored, the message says name 3.
  for (const platform::Value& name : names) {
    if (!port_data::IsName(name)) {
      port_data::Fault(log, file, fmt::format("name {} is not a name", out.size() + 1));
      return std::nullopt;
    }
    out.push_back(name.get<std::string>());
  }
  return out;
}

std::vector<std::string> LoadVideoResizeNames(platform::SceneLoader& loader, platform::Log& log,
                                              const std::filesystem::path& assets_root) {
  const std::optional<platform::Value> names =
      port_data::ReadTable(loader, log, assets_root, kVideoResizeNamesFile);
  // With no names, VideoResize::Key cuts the prefix from every name.
  if (!names) return {};
  return ReadVideoResizeNames(*names, port_data::PathOf(kVideoResizeNamesFile).generic_string(),
                              log)
      .value_or(std::vector<std::string>{});
}

}  // namespace game
