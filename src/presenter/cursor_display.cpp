/*
 * Turns a cursor choice into SDL calls, skipping them when the choice equals the last one. Image
 * cursors are cached by path and system cursors by id, and the maps own them, so the pointers
 * handed to SDL stay valid as long as this object.
 */
#include "presenter/cursor_display.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace presenter {

SDL_Cursor* CursorDisplay::ImageCursor(const std::filesystem::path& file) {
  auto it = images_.find(file.string());
  if (it != images_.end()) return it->second.get();
  CursorPtr cursor;
  SurfacePtr image(IMG_Load(file.string().c_str()));
  // The hot spot is the image's top-left corner, the tip of an arrow.
  if (image) cursor.reset(SDL_CreateColorCursor(image.get(), 0, 0));
  if (!cursor)
    log_.Write(
        fmt::format("presenter: cannot make a cursor of {}: {}", file.string(), SDL_GetError()));
  // A failed image is stored too, as a null cursor, so each file is loaded and logged once.
  return images_.emplace(file.string(), std::move(cursor)).first->second.get();
}

SDL_Cursor* CursorDisplay::SystemCursor(SDL_SystemCursor id) {
  auto it = systems_.find(static_cast<int>(id));
  if (it == systems_.end())
    it = systems_.emplace(static_cast<int>(id), CursorPtr(SDL_CreateSystemCursor(id))).first;
  return it->second.get();
}

void CursorDisplay::Show(const CursorChoice& choice) {
  if (shown_ && *shown_ == choice) return;
  shown_ = choice;
  if (choice.kind == CursorChoice::Kind::Hidden) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_Cursor* cursor =
      choice.kind == CursorChoice::Kind::Image ? ImageCursor(choice.file) : nullptr;
  // A system choice arrives here with no cursor yet, and so does an image that failed, which takes
  // the arrow.
  if (!cursor)
    cursor = SystemCursor(choice.kind == CursorChoice::Kind::System ? choice.system
                                                                    : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor) SDL_SetCursor(cursor);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace presenter
