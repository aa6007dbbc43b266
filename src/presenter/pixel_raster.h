#pragma once
// The pixel backend: convex polygons filled or textured straight into the
// 32-bit ARGB pixels of a frame, row by row. A pixel is drawn when its
// centre lies inside the polygon (top and left edges in, bottom and right
// out), so shapes that share an edge neither overlap nor leave a gap.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "platform/geometry.h"
#include "presenter/pixel_image.h"

namespace presenter {

// Pixels to draw into; `stride` counts words from one row to the next.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int w = 0;
  int h = 0;
  int stride = 0;
};

// Pixel columns x0..x1-1 and rows y0..y1-1.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where a shape draws: `clip` cuts the shape itself; `only` limits the
// pixels written and nothing else, so a part of the frame drawn again comes
// out exactly as it did when the whole frame was drawn.
struct DrawArea {
  PixelBox clip;
  PixelBox only{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
};

enum class Blend {
  Over,     // laid over with its alpha
  Add,      // its colour, times its alpha, added
  Replace,  // copied, opaque
};

// Texels an image is read from: the inverse of its placement, from frame
// pixels to texel coordinates, and the texel columns u0..u1 and rows v0..v1
// (inclusive) it may read, so a part never reads its neighbour.
struct TexelMap {
  platform::Affine to_texel;
  int u0 = 0;
  int v0 = 0;
  int u1 = 0;
  int v1 = 0;
};

// A colour multiply, 0..255 each.
struct Tint {
  std::uint32_t r = 255;
  std::uint32_t g = 255;
  std::uint32_t b = 255;
  std::uint32_t a = 255;
};

// Whether the polygon is an upright rectangle: four corners in either
// winding, each edge level or plumb.
// Inline: every shape of every frame asks.
inline bool IsUprightRect(std::span<const platform::Vec2> r) {
  if (r.size() != 4) return false;
  const bool a = r[0].y == r[1].y && r[1].x == r[2].x && r[2].y == r[3].y && r[3].x == r[0].x;
  const bool b = r[0].x == r[1].x && r[1].y == r[2].y && r[2].x == r[3].x && r[3].y == r[0].y;
  return a || b;
}

// All the pixels of the target.
PixelBox BoxOf(const PixelTarget& target);
// The pixels whose centres lie inside the rectangle; empty for a broken one.
PixelBox PixelsInside(const platform::Rect& r);
inline PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void ClearPixels(const PixelTarget& target, std::uint32_t argb);
// The pixels of the box only (cut to the target).
void ClearBox(const PixelTarget& target, const PixelBox& box, std::uint32_t argb);
// The pixels an upright rectangle's polygon covers; none when it is not one.
std::optional<PixelBox> UprightPixels(std::span<const platform::Vec2> polygon);
// Every pixel the polygon may cover, a pixel to spare on each side.
PixelBox PolygonBounds(std::span<const platform::Vec2> polygon);

// A premultiplied colour over the convex polygon (either winding), within
// the area (cut to the target). Polygons of more corners than
// kMaxCorners draw nothing.
inline constexpr std::size_t kMaxCorners = 64;
void FillPolygon(const PixelTarget& target, const DrawArea& area,
                 std::span<const platform::Vec2> polygon, std::uint32_t colour, Blend blend);

// The image's texels, nearest to each pixel's centre, tinted, over the
// polygon.
void DrawImagePolygon(const PixelTarget& target, const DrawArea& area,
                      std::span<const platform::Vec2> polygon, const PixelImage& image,
                      const TexelMap& map, Tint tint, Blend blend);

// The whole pixel at or before a polygon's least corner, from which its
// rows are worked out: the same polygon moved by whole pixels (its corners
// less the anchor alike) covers the same pixels moved. Far out, past any
// frame, it is 0; none for a corner that is not a number.
struct PixelAnchor {
  int x = 0;
  int y = 0;
  platform::Vec2 Local(platform::Vec2 v) const { return {v.x - x, v.y - y}; }
};
std::optional<PixelAnchor> AnchorOf(std::span<const platform::Vec2> polygon);

// Where an image's row starts sampling, in texels times 65536: the texel
// coordinates under the centre of pixel (x, y), as the drawing rounds them.
struct TexelStart {
  std::int64_t u = 0;
  std::int64_t v = 0;
};
TexelStart TexelAt(const platform::Affine& to_texel, int x, int y);
// A texel step (one pixel further along a row) in the same units.
std::int64_t TexelStep(double per_pixel);

// Every pixel's colour times `gamma` (0..2), clamped at white.
void MultiplyColours(const PixelTarget& target, double gamma);

}  // namespace presenter
