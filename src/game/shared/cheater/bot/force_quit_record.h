#pragma once
// The force-quit record of the profile's `bot` field: which event made the
// last forced switches to the menu, how many, and the chapter to return to.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game::bot {

struct ForceQuitRecord {
  std::string prg;
  int count = 0;
  std::string level;
};

// The record in `bot`; none when absent or not well formed.
std::optional<ForceQuitRecord> ReadForceQuit(const platform::Value& bot);
void WriteForceQuit(platform::Value& bot, const ForceQuitRecord& record);

// The record of one more forced switch for `prg`, or none when that event
// has had its `limit` switches.
std::optional<ForceQuitRecord> NextForceQuit(const std::optional<ForceQuitRecord>& saved,
                                             const std::string& prg, double limit,
                                             const std::string& level);

}  // namespace game::bot
