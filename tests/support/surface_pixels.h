#pragma once
// Reading back the colour of one pixel of a 32-bit picture the game drew.
#include <SDL.h>

#include <cstring>

namespace testing_support {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 px = 0;
  std::memcpy(&px, row + x * 4, 4);
  Uint8 r, g, b;
  SDL_GetRGB(px, s->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace testing_support
