#pragma once
// The id a cursor constant got at this start, or its place in the standard
// table when the framework has not numbered it.
#include <string_view>

#include "game/levels/common/cursor_control.h"
#include "game/shared/hubs/cmn.h"

namespace game {

inline int CursorIdOf(const Cmn& cmn, std::string_view name) {
  if (auto it = cmn.cursors.find(name); it != cmn.cursors.end()) return it->second;
  for (std::size_t i = 0; i < CursorControl::kTable.size(); ++i)
    if (CursorControl::kTable[i].name == name) return static_cast<int>(i);
  return 0;
}

}  // namespace game
