#pragma once
// The developer F-key jumps: "F" + key number -> chapter, optional stop
// event, optional start room. They destroy story progress, so they are kept
// only in cheat builds; elsewhere the table stays empty.
#include <map>
#include <optional>
#include <string>

#include "game/shared/hubs/common_start_options.h"

namespace game {

struct CheaterKeyF {
  std::string level;
  std::optional<std::string> prg_elem;
  std::optional<std::string> startroom;
};

class CheaterKeys {
 public:
  explicit CheaterKeys(bool cheat_build) : cheat_build_(cheat_build) {}

  // Stores the jump under "F" + key_id, replacing an earlier one.
  void SetCheaterKeyF(int key_id, const std::string& level, const CheaterKeyOptions& options);
  // The jump of "F" + key number, when one is registered.
  const CheaterKeyF* Find(int key_id) const;
  bool Empty() const { return table_.empty(); }

 private:
  bool cheat_build_;
  std::map<std::string, CheaterKeyF, std::less<>> table_;
};

}  // namespace game
