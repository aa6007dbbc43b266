#pragma once
// The saved record of one player profile, typed with the game's field names.
// Fields this version does not know are kept in `extra` and written back, so
// a newer save is never truncated.
#include <map>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/value.h"

namespace game {

struct ProgressEntry {
  int done = 0;
  int start = 0;
  // Everything else of the entry (skiptimer, found, unmark, a scene's own state...).
  platform::Value extra = platform::Value::object();
};

struct ProgressCommon {
  bool gamestart = false;
  bool gamewin = false;
  std::string chapter = "level";
  std::optional<std::string> currentroom;
  double hinttimer = 0.0;
  platform::Value extra = platform::Value::object();
};

struct ProgressSet {
  ProgressCommon common;
  std::map<std::string, ProgressEntry, std::less<>> events;
  // Set-level keys that are not events ("mysteryroom", "hint_clk").
  platform::Value extra = platform::Value::object();
};

struct ProfileRecord {
  int gamemode = 0;
  std::map<std::string, ProgressSet, std::less<>> progress;
  std::string currentprogress = "std";
  // Every other field, typed later by its owner.
  platform::Value extra = platform::Value::object();
};

// Reads a record; values of the wrong type or out of range are replaced by
// their defaults with a trace line, never trusted.
ProfileRecord ProfileRecordFromValue(const platform::Value& v, platform::Log& log);
platform::Value ProfileRecordToValue(const ProfileRecord& r);

}  // namespace game
