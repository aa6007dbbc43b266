#pragma once
// Puts the chosen cursor on the real pointer, making each SDL cursor once.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "platform/log.h"
#include "presenter/cursor_mapping.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class CursorDisplay {
 public:
  explicit CursorDisplay(platform::Log& log) : log_(log) {}

  // Changes the pointer when the choice differs from the one shown. An
  // image that cannot be made into a cursor shows the arrow.
  void Show(const CursorChoice& choice);

 private:
  SDL_Cursor* ImageCursor(const std::filesystem::path& file);
  SDL_Cursor* SystemCursor(SDL_SystemCursor id);

  platform::Log& log_;
  std::optional<CursorChoice> shown_;
  std::map<std::string, CursorPtr> images_;
  std::map<int, CursorPtr> systems_;
};

}  // namespace presenter
