/*
 * Stores and answers picture postfixes in the profile record, keyed by progress type and then
 * room, with the same name test on the way in and out.
 */
#include "game/toolkit/miniback_postfix.h"

#include <algorithm>

#include "game/toolkit/lock_and_trace.h"
#include "game/shared/world.h"

namespace game::toolkit {

// Empty text passes, so an empty postfix can be stored; the setter rejects an empty room or
// progress type separately.
bool MinibackPostfix::PlainName(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool MinibackPostfix::SetMinibackPostfixForRoom(const std::string& room, const std::string& postfix,
                                                const std::string& prg) {
  if (room.empty() || prg.empty() || !PlainName(room) || !PlainName(postfix) || !PlainName(prg)) {
    LdTrace(world_,
            {"Error in ld.SetMinibackPostfixForRoom: not a plain name", room, postfix, prg});
    return false;
  }
  // The table is optional in the record and comes into being with the first stored postfix.
  auto& table = world_.record().minibackpostfix;
  if (!table) table.emplace();
  (*table)[prg][room] = postfix;
  return true;
}

std::string MinibackPostfix::GetMinibackPostfixForRoom(const std::string& room,
                                                       const std::string& prg) {
  const auto& table = world_.record().minibackpostfix;
  if (!table) return {};
  const auto set = table->find(prg);
  if (set == table->end()) return {};
  const auto it = set->second.find(room);
  // Tested again on reading, because the record may hold text that did not pass through the
  // setter.
  if (it == set->second.end() || !PlainName(it->second)) return {};
  return it->second;
}

}  // namespace game::toolkit
