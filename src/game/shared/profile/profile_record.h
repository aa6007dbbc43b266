#pragma once
// The saved record of one player profile, typed with the game's field names.
// Fields this version does not know are kept in `extra` and written back, so
// a newer save is never truncated. Optional fields are absent until their
// writer first needs them.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace game {

template <typename T>
using NameMap = std::map<std::string, T, std::less<>>;

struct ProgressEntry {
  int done = 0;
  int start = 0;
  std::optional<double> skiptimer;     // 0..1
  std::optional<double> time_passing;  // seconds
  std::optional<bool> hint_clk;
  std::optional<bool> skip_clk;
  std::optional<int> difficulty;          // 0 or 1
  std::optional<platform::Value> found;   // list
  std::optional<platform::Value> unmark;  // map
  std::optional<bool> use_object;
  std::optional<platform::Value> anm_map;  // true once the map played its clouds
  // State a scene keeps for itself (value, state, stage...).
  platform::Value extra = platform::Value::object();
};

struct ProgressCommon {
  // Absent until a reset or a start sets it; an absent value is neither.
  std::optional<bool> gamestart;
  bool gamewin = false;
  std::string chapter = "level";
  std::optional<std::string> currentroom;
  double hinttimer = 0.0;  // 0..1
  platform::Value extra = platform::Value::object();
};

struct ProgressSet {
  ProgressCommon common;
  NameMap<ProgressEntry> events;
  // The replay set's carousel state and its set-level hint flag.
  std::optional<platform::Value> mysteryroom;
  std::optional<bool> hint_clk;
  platform::Value extra = platform::Value::object();
};

struct ProjectRecord {
  std::string name;
  std::string version;
  platform::Value extra = platform::Value::object();
};

struct GamemodeCustom {
  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  double hint_value = 60.0;  // seconds
  double skip_value = 60.0;
  platform::Value extra = platform::Value::object();
};

struct ExpeditionRecord {
  int current_page = 1;  // 1..8
  platform::Value extra = platform::Value::object();
};

struct ProfileRecord {
  std::optional<ProjectRecord> project;
  int gamemode = 0;  // 0 casual, 1 advanced, 2 hardcore, 3 custom
  GamemodeCustom gamemode_custom;
  bool inventory_autohide = false;
  std::string currentprogress = "std";
  NameMap<ProgressSet> progress;
  std::string task_current = "none";
  std::optional<platform::Value> tutorial;       // {done, start, state}
  std::optional<platform::Value> achievements;   // flags and counters
  std::optional<platform::Value> collectibles2;  // {count, get_collect2_obj_N: {done}}
  std::optional<platform::Value> collect;        // {objects_name: [...]}
  int investigation = 1;
  // Chapter name -> the count saved as "<chapter>_progress_count"; the
  // progress reset writes one for every chapter of the catalogue.
  NameMap<int> progress_count;
  std::optional<bool> bonusunlock;
  std::optional<bool> secretunlock;
  std::optional<ExpeditionRecord> expedition;
  std::optional<int> strategy_guide_page;  // -1 is the contents
  std::optional<NameMap<int>> bbt;
  std::optional<NameMap<int>> wrongapply;
  std::optional<int> hint_counter;
  // Part name -> done.
  std::optional<NameMap<bool>> complete_all_progress;
  std::optional<bool> complete_all_progress_send_event;
  std::optional<bool> moregameIsOpen;
  std::optional<bool> game_door;
  std::optional<platform::Value> bot;
  // Progress type -> room -> thumbnail suffix.
  std::optional<NameMap<NameMap<std::string>>> minibackpostfix;
  // A room name, or false.
  std::optional<platform::Value> MOD_MASTERSCR_GOTO_ROOM;
  std::optional<bool> is_scr;
  // Every other field.
  platform::Value extra = platform::Value::object();
};

// Reads a record; values of the wrong type or out of range are replaced by
// their defaults with a trace line, never trusted.
// Each field read as its default is listed in `defaulted`, when given.
struct DefaultedFields;
ProfileRecord ProfileRecordFromValue(const platform::Value& v, platform::Log& log,
                                     DefaultedFields* defaulted = nullptr);
platform::Value ProfileRecordToValue(const ProfileRecord& r);

// `type` is the set's key in the profile ("std"), for the trace lines.
ProgressSet ProgressSetFromValue(const platform::Value& v, std::string_view type,
                                 platform::Log& log, DefaultedFields* defaulted);
platform::Value ProgressSetToValue(const ProgressSet& s);

}  // namespace game
