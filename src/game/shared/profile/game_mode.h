#pragma once
// The difficulty modes of a profile and the one rule of what each allows:
// a help is on in the modes up to its last plain mode, and in the custom
// mode when the custom dialog's switch for it is on.
#include <optional>

#include "game/shared/profile/profile_record.h"

namespace game {

// The saved `gamemode` numbers.
enum class GameMode { casual = 0, advanced = 1, hardcore = 2, custom = 3 };

// The helps that a mode may withhold.
enum class ModeHelp {
  hint,             // the hint button acts
  skip,             // the skip button acts
  cursors,          // the rules layer changes the cursor
  plus_markers,     // the composite items' plus markers show
  bbt_texts,        // black-bar texts show
  toolkit_cursors,  // the toolkit's cursors show
  map_tasks,        // the map counts task markers
  sparkles,         // the gates' sparkles show
  tutorial,         // tutorial pages show
};

// None for a number that names no mode.
std::optional<GameMode> GameModeOf(int gamemode);
inline std::optional<GameMode> GameModeOf(const ProfileRecord& record) {
  return GameModeOf(record.gamemode);
}

// A number that names no mode allows nothing.
bool ModeAllows(const ProfileRecord& record, ModeHelp help);

}  // namespace game
