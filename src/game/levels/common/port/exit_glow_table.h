#pragma once
// Each chapter's exits that glow, with whether each glows on entry: one
// table over every chapter in the data file port/exit_glows.json, read by
// chapter name:
//
//   {"chapters": {"<chapter>": [{"owner": "rm_hall", "glow":
//                  "grm_hall_kitchen_focus", "flag": 1}, ...], ...}}
//
// A row's glow is its exit's name followed by "_focus"; its flag is 1 for an
// exit that glows from the chapter's start. Rows keep the file's order.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/port/port_data_file.h"
#include "game/shared/hubs/port_types.h"

namespace game {

inline constexpr port_data::DataFile kExitGlowsFile{"exit_glows.json", "chapters"};

struct ExitGlowTable {
  std::map<std::string, GateGlowList, std::less<>> chapters = {};

  // Empty for a chapter the table does not name.
  const GateGlowList& Of(std::string_view chapter) const;
};

// The table from the file's "chapters" value; nothing, and a trace line
// naming `file`, on the first fault.
std::optional<ExitGlowTable> ReadExitGlows(const platform::Value& chapters, std::string_view file,
                                           platform::Log& log);

// The game's file; an empty table when it is missing or damaged.
ExitGlowTable LoadExitGlows(platform::SceneLoader& loader, platform::Log& log,
                            const std::filesystem::path& assets_root);

}  // namespace game
