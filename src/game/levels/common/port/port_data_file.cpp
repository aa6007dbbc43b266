/*
 * Turns a DataFile into the checked contents of one JSON table. ReadTable has the scene loader
 * parse the file, lets HasFields judge its shape and returns just the value under the expected
 * field. Either failure goes through Fault and gives an empty optional, so a caller tests one
 * result.
 */
#include "game/levels/common/port/port_data_file.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::port_data {

std::filesystem::path PathOf(const DataFile& file) {
  return std::filesystem::path("port") / file.name;
}

std::optional<platform::Value> ReadTable(platform::SceneLoader& loader, platform::Log& log,
                                         const std::filesystem::path& assets_root,
                                         const DataFile& file) {
  const std::string label = PathOf(file).generic_string();
  std::optional<platform::Value> value = loader.ReadSceneFile(assets_root / PathOf(file));
  if (!value) {
    Fault(log, label, "the file does not load");
    return std::nullopt;
  }
  // An extra field is refused too: {"chapters": ..., "x": 1} fails although "chapters" is there.
  if (!HasFields(*value, {file.field})) {
    Fault(log, label, fmt::format("the file is not an object holding only '{}'", file.field));
    return std::nullopt;
  }
  // HasFields has shown that the key exists, so this lookup inserts nothing, and the move spares
  // copying the table.
  return std::move((*value)[std::string(file.field)]);
}

void Fault(platform::Log& log, std::string_view file, std::string_view fault) {
  log.Write(fmt::format("port data {}: {}", file, fault));
}

bool IsName(const platform::Value& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool HasFields(const platform::Value& value, std::initializer_list<std::string_view> fields) {
  // Equal counts plus each name found leaves no room for an extra field, as long as the caller
  // lists no name twice.
  if (!value.is_object() || value.size() != fields.size()) return false;
  return std::all_of(fields.begin(), fields.end(),
                     [&value](std::string_view f) { return value.contains(std::string(f)); });
}

}  // namespace game::port_data
