/*
 * Numbers cursors in load order and looks a number up again by its constant name, answering
 * nothing for an unknown one.
 */
#include "game/shared/common/cursor_registry.h"

#include <fmt/format.h>

namespace game {

void CursorRegistry::CursorLoad(CmnState& cmn, const std::string& cur_name,
                                const std::string& cur_path, int cur_idx) {
  cmn.cursors[cur_name] = counter_;
  const int loaded = platform_.cursors().Load(cur_path, cur_idx);
  // The game uses its own count as the id, so both sides must number alike; a mismatch is only
  // logged.
  if (loaded != counter_)
    platform_.log().Write(
        fmt::format("common.CursorLoad: '{}' is {} here but cursor {} to the platform", cur_name,
                    counter_, loaded));
  ++counter_;
}

std::optional<int> CursorConstant(const CmnState& cmn, std::string_view name) {
  auto it = cmn.cursors.find(name);
  if (it == cmn.cursors.end()) return std::nullopt;
  return it->second;
}

}  // namespace game
