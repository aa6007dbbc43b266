#pragma once
// Opaque rectangles drawn as copies of a solid tile of their colour: SDL's
// software rectangle fill costs several times more per row than a copy, and
// a room is made of many small shapes.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "presenter/sdl_handles.h"

namespace presenter {

class SolidFills {
 public:
  static constexpr int kTile = 256;

  explicit SolidFills(SDL_Renderer* renderer) : renderer_(renderer) {}

  // False when no tile could be made; the caller fills another way.
  bool Fill(const SDL_Rect& dst, SDL_Color colour);

 private:
  SDL_Texture* Tile(SDL_Color colour);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint32_t, TexturePtr> tiles_;
  bool failed_ = false;
};

}  // namespace presenter
