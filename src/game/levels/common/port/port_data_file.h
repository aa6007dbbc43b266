#pragma once
// The phone layer's tables that stand over every chapter are data files in
// the assets' port/ folder, each a JSON object with the one field that holds
// its table. A file that is missing or damaged writes a trace line
// "port data <file>: <fault>" and gives no table; the layer then runs
// without it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/value.h"

namespace game::port_data {

struct DataFile {
  std::string_view name;   // "exit_glows.json", below the assets' port/ folder
  std::string_view field;  // "chapters"
};

// "port/exit_glows.json".
std::filesystem::path PathOf(const DataFile& file);

// The table of the game's file; nothing (and a trace line) when the file
// does not load or is not an object holding that one field.
std::optional<platform::Value> ReadTable(platform::SceneLoader& loader, platform::Log& log,
                                         const std::filesystem::path& assets_root,
                                         const DataFile& file);

void Fault(platform::Log& log, std::string_view file, std::string_view fault);

// A name of [a-z0-9_], not empty.
bool IsName(const platform::Value& value);
// An object with exactly these fields.
bool HasFields(const platform::Value& value, std::initializer_list<std::string_view> fields);

}  // namespace game::port_data
