/*
 * Keeps the jump table, which SetCheaterKeyF writes and Find reads under the same text key, so
 * number 5 is stored and sought as "F5".
 */
#include "game/shared/common/cheater_keys.h"

namespace game {

void CheaterKeys::SetCheaterKeyF(int key_id, const std::string& level,
                                 const CheaterKeyOptions& options) {
  if (!cheat_build_) return;
  table_["F" + std::to_string(key_id)] = CheaterKeyF{level, options.stop_event, options.start_room};
}

const CheaterKeyF* CheaterKeys::Find(int key_id) const {
  auto it = table_.find("F" + std::to_string(key_id));
  // Points into the table, so setting the same key again changes what the pointer shows.
  return it == table_.end() ? nullptr : &it->second;
}

}  // namespace game
