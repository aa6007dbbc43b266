#pragma once
// Reading back the colour of one pixel of a 32-bit picture the game drew.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/geometry.h"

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

// Every second pixel of every second row, to tell two pictures apart;
// empty for no picture.
inline std::vector<Rgb> SampledPixels(SDL_Surface* s) {
  std::vector<Rgb> out;
  if (!s) return out;
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) out.push_back(PixelAt(s, x, y));
  return out;
}

// How many samples differ; -1 for pictures of other sizes.
inline int DifferingPixels(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

// A part of a picture; a width of 0 stands for the whole picture.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// How many pixels of the box are brighter than the dark backdrop; 0 for no
// picture.
inline int LitPixels(SDL_Surface* s, PixelBox box = {}) {
  if (!s) return 0;
  if (box.w == 0) box = {0, 0, s->w, s->h};
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(s->h, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(s->w, box.x + box.w); ++x) {
      const Rgb c = PixelAt(s, x, y);
      n += c.r + c.g + c.b > 150;
    }
  return n;
}

// How many distinct colours the box holds (a drawn text has many); 0 for no
// picture.
inline int ColoursIn(SDL_Surface* s, PixelBox box) {
  if (!s) return 0;
  std::vector<int> seen;
  for (int y = std::max(0, box.y); y < std::min(s->h, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(s->w, box.x + box.w); ++x) {
      const Rgb c = PixelAt(s, x, y);
      const int key = (c.r << 16) | (c.g << 8) | c.b;
      if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
    }
  return static_cast<int>(seen.size());
}

// Every pixel of a picture, row by row, kept past the next redraw of its
// surface; empty for no picture.
inline std::vector<Rgb> Pixels(SDL_Surface* s) {
  std::vector<Rgb> out;
  if (!s) return out;
  out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(PixelAt(s, x, y));
  return out;
}

// How many pixels of the box differ between a kept picture of the same size
// and a surface; 0 when the sizes differ.
inline int ChangedIn(const std::vector<Rgb>& before, SDL_Surface* after, PixelBox box) {
  if (!after ||
      before.size() != static_cast<std::size_t>(after->w) * static_cast<std::size_t>(after->h))
    return 0;
  int n = 0;
  for (int y = std::max(0, box.y); y < std::min(after->h, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(after->w, box.x + box.w); ++x)
      n += !(before[static_cast<std::size_t>(y) * static_cast<std::size_t>(after->w) +
                    static_cast<std::size_t>(x)] == PixelAt(after, x, y));
  return n;
}

// Label glyphs are light; the placeholders' fills and edges are not.
inline bool LabelInk(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 140; }

// The width the light ink spans on the first line of a label in the box.
inline int LabelInkWidthOnFirstLine(SDL_Surface* s, const platform::Rect& b) {
  int left = s->w, right = -1;
  for (int y = std::max(0, int(b.y) + 2); y < std::min(s->h, int(b.y) + 18); ++y)
    for (int x = std::max(0, int(b.x)); x < std::min(s->w, int(b.x + b.w)); ++x)
      if (LabelInk(PixelAt(s, x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < left ? 0 : right - left + 1;
}

}  // namespace testing_support
