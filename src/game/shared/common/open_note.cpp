/*
 * Counts a note as open only when the hub's NoteIsClose is set and answers false, and closes it by
 * name; an empty name closes nothing.
 */
#include "game/shared/common/open_note.h"

#include <string>

#include "game/shared/hubs.h"

namespace game {

bool NoteIsOpen(Hubs& hubs) {
  const HubFn<bool()>& is_close = hubs.cmn.NoteIsClose;
  return is_close && !is_close();
}

void CloseOpenNote(Hubs& hubs) {
  if (!NoteIsOpen(hubs)) return;
  CommonImplInteraction& rules = hubs.common_impl;
  const std::string note = rules.GetOpenedNoteName();
  if (!note.empty()) rules.NoteScaleClose(note);
}

}  // namespace game
