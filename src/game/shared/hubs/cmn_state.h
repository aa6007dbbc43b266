#pragma once
#include <map>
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
  // The event of the handler the bus runs (or ran last); absent at start.
  std::optional<std::string> last_called_event;
  // The cursor constants (`CURSOR_DEFAULT` and the rest) by name, numbered
  // by CursorLoad in load order at every start.
  std::map<std::string, int, std::less<>> cursors;
};

}  // namespace game
