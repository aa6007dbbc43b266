#pragma once
// Which pointer to show for the platform's current cursor: its image when
// the file exists and the player did not ask for system cursors, else the
// SDL system cursor of its kind; the empty cursor (and the kind "none")
// hides the pointer.
#include <SDL.h>

#include <filesystem>

#include "platform/cursors.h"

namespace presenter {

struct CursorChoice {
  enum class Kind { Hidden, Image, System };
  Kind kind = Kind::System;
  std::filesystem::path file;
  SDL_SystemCursor system = SDL_SYSTEM_CURSOR_ARROW;

  bool operator==(const CursorChoice&) const = default;
};

// The platform's system cursor kinds onto SDL's; kinds SDL has no match for
// take the arrow. The up arrow has none in SDL; the vertical arrows stand in.
SDL_SystemCursor SdlSystemCursor(int kind);

CursorChoice ChooseCursor(const platform::Cursors& cursors);

}  // namespace presenter
