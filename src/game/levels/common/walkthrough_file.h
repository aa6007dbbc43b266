#pragma once
// A chapter's walkthrough as a data file, read by one loader for every
// chapter:
//
//   {"rows": [{"event": "beg_<chapter>", "place": "rm_<room>", "prerequisites": []},
//             {"event": "opn_<room>", "place": "rm_<room>",
//              "prerequisites": ["beg_<chapter>"]}, ...]}
//
// Rows stand in story order. An empty prerequisite list means none and is
// kept as {""}; a row without the field carries no list and is kept as {}.
// The whole table is refused when it has no rows, on a duplicate event, an
// unknown prerequisite, a cycle of prerequisites, an unknown field, a
// missing event or place, a value that is not text, a name outside
// [a-z0-9_] or "" beside other names, and at a chapter's start on a place
// that is not the chapter's; each fault writes one trace line
// "walkthrough <file> row <n> '<event>': <fault>" (row 0 for the file).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/chapter_description.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/value.h"

namespace game {

struct WalkthroughSource {
  std::filesystem::path assets_root;
  // Relative to the assets root: "levels/<chapter>/walkthrough.json".
  std::string file;
};

struct WalkthroughTable {
  // Empty when any fault was found.
  std::vector<ProgressRow> rows;
  int faults = 0;
  bool Ok() const { return faults == 0; }
};

// "levels/<chapter>/walkthrough.json".
std::string WalkthroughFileOf(std::string_view chapter);

// Reads the file through the scene loader's guarded reader within the
// walkthrough's bounds (walkthrough_guard.h), then checks it.
WalkthroughTable LoadWalkthroughFile(platform::SceneLoader& loader, platform::Log& log,
                                     const WalkthroughSource& source);

// The checks over an already parsed value; `file` labels the trace lines.
WalkthroughTable ReadWalkthrough(const platform::Value& table, std::string_view file,
                                 platform::Log& log);

// What a row's place may name: a module of the chapter's table or one of its
// composite items ("inv_ip...").
struct WalkthroughPlaces {
  std::string_view file;
  std::vector<std::string> modules = {};
  std::vector<std::string> composites = {};
};

// Each row whose place is neither is a fault of its own, and the table is
// then refused as for any other fault.
void CheckWalkthroughPlaces(WalkthroughTable& table, const WalkthroughPlaces& places,
                            platform::Log& log);

}  // namespace game
