/*
 * Reduces the platform's cursor state to one choice, trying the image first, then hiding, then a
 * system cursor.
 */
#include "presenter/cursor_mapping.h"

namespace presenter {

using platform::Cursors;

SDL_SystemCursor SdlSystemCursor(int kind) {
  switch (kind) {
    case Cursors::kSystemHand:
      return SDL_SYSTEM_CURSOR_HAND;
    case Cursors::kSystemMove:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case Cursors::kSystemUpArrow:
      return SDL_SYSTEM_CURSOR_SIZENS;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

CursorChoice ChooseCursor(const Cursors& cursors) {
  CursorChoice choice;
  const int id = cursors.Current();
  if (id == Cursors::kNone) return choice;  // nothing chosen yet: the arrow
  const int kind = cursors.SystemKindOf(id);
  const auto file = cursors.FileOf(id);
  if (!cursors.SystemMode() && file) {
    choice.kind = CursorChoice::Kind::Image;
    choice.file = *file;
    return choice;
  }
  const bool empty = cursors.PathOf(id).empty();
  // An empty path hides the pointer only outside system mode. A path that is set but gave no file
  // falls through to the system cursor of its kind.
  if (kind == Cursors::kSystemNone || (empty && !cursors.SystemMode())) {
    choice.kind = CursorChoice::Kind::Hidden;
    return choice;
  }
  choice.system = SdlSystemCursor(kind);
  return choice;
}

}  // namespace presenter
