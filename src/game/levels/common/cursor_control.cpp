/*
 * Keeps the last requested cursor apart from the one on screen, so that hiding the cursor loses no
 * request.
 */
#include "game/levels/common/cursor_control.h"

#include <string>

#include "game/levels/common/cursor_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/world.h"

namespace game {

void CursorControl::LoadStandardCursors() {
  for (const Row& row : kTable)
    world_.hubs().common.CursorLoad(std::string(row.name), std::string(row.path),
                                    row.system_cursor);
  // The lookup must follow the load, which gives the constants their ids.
  last_ = IdOf("CURSOR_DEFAULT");
}

int CursorControl::IdOf(std::string_view name) const {
  return CursorIdOf(world_.hubs().cmn, name);
}

bool CursorControl::ModeAllowsCursors() const {
  return ModeAllows(world_.record(), ModeHelp::cursors);
}

void CursorControl::Show(int id) { world_.platform().cursors().Set(id); }

void CursorControl::SetCursor(int id) {
  // Stored before any check, so a cursor requested while hidden appears once
  // SetCursorVisible(true) runs.
  last_ = id;
  if (!visible_)
    Show(IdOf("CURSOR_NULL"));
  else if (ModeAllowsCursors())
    Show(id);
}

void CursorControl::SetCursorVisible(bool visible) {
  // Compares with the old `visible_`, so the member must be updated last.
  if (visible && !visible_) Show(last_);
  if (!visible) Show(IdOf("CURSOR_NULL"));
  visible_ = visible;
}

}  // namespace game
