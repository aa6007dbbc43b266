#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// Plain state on `cmn`, added by its owners at start and at run time.
struct CmnState {
  std::vector<std::string> progress_types;  // "std", "ext", "scr", "exp"
  std::vector<std::string> gamemode_types;  // entry mode+1 names `gamemode`
  // The open zoom zones, bottom first; absent until the first zone opens.
  std::optional<std::vector<std::string>> list_zz;
  std::optional<bool> is_inmenunow;
  int bError = 0;  // re-entry guard of the script-error handler
};

}  // namespace game
