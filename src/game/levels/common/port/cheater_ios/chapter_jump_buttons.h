#pragma once
// The cheat panel's chapter-jump buttons: one list over every chapter (and
// the two places of the story that have no chapter) in the data file
// port/cheater_chapter_jumps.json,
//
//   {"jumps": [{"action": "<chapter>", "button": "wnd_dialog_cheater_f1", "key": 112}, ...]}
//
// Each action blinks its button and sends its cheat key, which the
// framework answers with the jump.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/port/port_data_file.h"

namespace game {

inline constexpr port_data::DataFile kChapterJumpsFile{"cheater_chapter_jumps.json", "jumps"};

struct ChapterJumpButton {
  std::string action = {};
  std::string button = {};
  int key = 0;  // a key code from 1 to 255
};

// The buttons from the file's "jumps" value; nothing, and a trace line
// naming `file`, on the first fault.
std::optional<std::vector<ChapterJumpButton>> ReadChapterJumps(const platform::Value& jumps,
                                                               std::string_view file,
                                                               platform::Log& log);

// The game's file; no buttons when it is missing or damaged.
std::vector<ChapterJumpButton> LoadChapterJumps(platform::SceneLoader& loader, platform::Log& log,
                                                const std::filesystem::path& assets_root);

}  // namespace game
