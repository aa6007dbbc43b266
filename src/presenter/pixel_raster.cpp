/*
 * Turns convex polygons into row spans and writes colours or texels along them. FillPolygon and
 * DrawImagePolygon first cut the area to the target and settle the blend mode, then ForEachSpan
 * works out each row's pixels and calls back with them. Images take their texel coordinates from
 * the start of the row in 16-bit fixed point and step along it, so redrawing part of a frame reads
 * the same texels. The clearing and gamma functions work on the rows directly, without spans.
 */
#include "presenter/pixel_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "presenter/pixel_blend.h"

namespace presenter {
namespace {

using platform::Vec2;

// Coordinates are held within this before they become pixel numbers.
constexpr double kFar = 1e9;
// Texel coordinates step in 1/65536 of a texel.
constexpr int kFraction = 16;
constexpr double kOne = 65536.0;
constexpr double kMaxFixed = 70368744177664.0;  // 2^46: a whole row of steps stays in range

// The first pixel whose centre is at or past v.
int FirstCentreAt(double v) {
  // The same rounding serves for starts and for exclusive ends: 2.5 gives 2, whose centre lies
  // exactly there, and 2.6 gives 3. The clamp keeps the cast within int but lets NaN through, so
  // corners are tested for finite values beforehand.
  return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar) - 0.5));
}

// Rounds to the nearest 1/65536, so 1.5 becomes 98304. NaN must be caught first, as casting it to
// an integer is undefined.
std::int64_t Fixed(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(std::floor(std::clamp(v * kOne, -kMaxFixed, kMaxFixed) + 0.5));
}

struct Edge {
  double y0, y1;  // y0 < y1
  double x0;      // x at y0
  double slope;   // dx / dy
};

// Calls span(y, from, x0, x1) for every row of the polygon inside the
// area's clip, cut to its `only` box: `from` is where the row would start
// without that box, so what is read along the row does not move.
template <typename Span>
void ForEachSpan(const DrawArea& area, std::span<const Vec2> polygon, Span&& span) {
  const PixelBox& box = area.clip;
  const PixelBox& only = area.only;
  const std::size_t n = polygon.size();
  if (n < 3 || n > kMaxCorners || box.Empty() || Intersect(box, only).Empty()) return;
  // Upright rectangles need no edge walk. With columns 10..20 and an `only` box of 15..18, span
  // gets from = 10, x0 = 15 and x1 = 18, so sampling still counts from 10.
  if (const std::optional<PixelBox> upright = UprightPixels(polygon)) {
    const PixelBox b = Intersect(*upright, box);
    const PixelBox cut = Intersect(b, only);
    if (b.Empty() || cut.Empty()) return;
    for (int y = cut.y0; y < cut.y1; ++y) span(y, b.x0, cut.x0, cut.x1);
    return;
  }
  // Worked out from a whole-pixel corner of the polygon, so that the same
  // polygon moved by whole pixels covers the same pixels moved.
  const std::optional<PixelAnchor> anchor = AnchorOf(polygon);
  if (!anchor) return;
  const PixelAnchor& o = *anchor;
  std::array<Edge, kMaxCorners> edges;
  std::size_t count = 0;
  double top = kFar, bottom = -kFar;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = o.Local(polygon[i]), q = o.Local(polygon[(i + 1) % n]);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    // A level edge would divide by zero below. Its corners have already gone into top and bottom,
    // and the neighbouring edges bound the rows.
    if (p.y == q.y) continue;
    const Vec2 a = p.y < q.y ? p : q, b = p.y < q.y ? q : p;
    edges[count++] = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
  }
  // The anchor stays below 2^30 in size and FirstCentreAt within 1e9, so the sums fit an int.
  const int y_begin = std::max({box.y0, only.y0, o.y + FirstCentreAt(top)});
  const int y_end = std::min({box.y1, only.y1, o.y + FirstCentreAt(bottom)});
  for (int y = y_begin; y < y_end; ++y) {
    const double yc = (y - o.y) + 0.5;
    double left = kFar, right = -kFar;
    for (std::size_t i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      // The lower end is left out so that a corner shared by two edges counts for one of them. In
      // a convex polygon the least and greatest crossings are then the row's two sides, whatever
      // the winding.
      if (yc < e.y0 || yc >= e.y1) continue;
      const double x = e.x0 + (yc - e.y0) * e.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // Skips rows that no edge crosses, where left is still kFar, and rows whose sides meet in a
    // point.
    if (!(left < right)) continue;
    // Only the clip moves `from`; the `only` box may move x0 but must not change where sampling
    // starts.
    const int from = std::max(box.x0, o.x + FirstCentreAt(left));
    const int x0 = std::max(from, only.x0);
    const int x1 = std::min({box.x1, only.x1, o.x + FirstCentreAt(right)});
    if (x0 < x1) span(y, from, x0, x1);
  }
}

// The area cut to the target, whatever the caller passed.
DrawArea Within(const PixelTarget& t, const DrawArea& a) {
  return {Intersect(a.clip, {0, 0, t.w, t.h}), a.only};
}

// The row number is widened before the multiply so that a large y * stride does not overflow an
// int.
std::uint32_t* RowOf(const PixelTarget& t, int y) {
  return t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
}

// Replace forces the alpha to 255 because it may also be given translucent pixels. Over stores
// opaque pixels directly and skips transparent ones, which saves the blend in both cases.
template <Blend kBlend>
inline void Put(std::uint32_t& dst, std::uint32_t src) {
  if constexpr (kBlend == Blend::Replace) {
    dst = src | 0xFF000000u;
  } else if constexpr (kBlend == Blend::Add) {
    dst = AddColour(src, dst);
  } else {
    const std::uint32_t a = src >> 24;
    if (a == 255)
      dst = src;
    else if (a != 0)
      dst = Over(src, dst);
  }
}

// A texel as tinted; the plain cases cost nothing extra.
enum class TintKind { None, Alpha, Colour };

// The tint's alpha scales all four channels, since the colours are premultiplied and must shrink
// with the alpha. Red, green and blue are then multiplied on their own.
template <TintKind kTint>
inline std::uint32_t Tinted(std::uint32_t texel, const Tint& t) {
  if constexpr (kTint == TintKind::None) return texel;
  const std::uint32_t p = ScalePixel(texel, t.a);
  if constexpr (kTint == TintKind::Alpha) return p;
  return TintPixel(p, t.r, t.g, t.b);
}

template <Blend kBlend, TintKind kTint>
void ImageSpans(const PixelTarget& target, const DrawArea& box, std::span<const Vec2> polygon,
                const PixelImage& image, const TexelMap& m, const Tint& tint) {
  const platform::Affine& a = m.to_texel;
  const std::int64_t du = TexelStep(a.a), dv = TexelStep(a.c);
  const std::int64_t u_lo = std::int64_t{m.u0} << kFraction, v_lo = std::int64_t{m.v0} << kFraction;
  const std::int64_t u_hi = std::int64_t{m.u1} << kFraction, v_hi = std::int64_t{m.v1} << kFraction;
  ForEachSpan(box, polygon, [&](int y, int from, int x0, int x1) {
    std::uint32_t* row = RowOf(target, y);
    const TexelStart start = TexelAt(a, from, y);
    // Steps on from the row's start instead of rounding afresh at x0. A step of 0.3 texels is held
    // as 19661, so ten steps make 196610, while 3.0 rounded directly is 196608; near a texel's
    // border that could pick another texel.
    std::int64_t u = start.u + du * (x0 - from);
    std::int64_t v = start.v + dv * (x0 - from);
    if (dv == 0) {
      // Upright: one texel row for the whole span.
      const std::uint32_t* texels =
          image.Row(static_cast<int>(std::clamp(v, v_lo, v_hi) >> kFraction));
      const std::int64_t last = u + du * (x1 - 1 - x0);
      // u_hi is where the last column begins, and 0xFFFF reaches the end of that texel: with u1 =
      // 7, values up to 524287 still shift down to 7. Both ends of the span must pass, as the loop
      // below reads without clamping.
      if (du == (std::int64_t{1} << kFraction) && u >= u_lo && last <= u_hi + 0xFFFF) {
        // Unscaled and inside the part: texel after texel, no clamping.
        const std::uint32_t* from = texels + (u >> kFraction);
        std::uint32_t* to = row + x0;
        // A plain copy is right only for opaque pictures; others need Put to set their alpha.
        if (kBlend == Blend::Replace && kTint == TintKind::None && image.Opaque()) {
          std::copy(from, from + (x1 - x0), to);
          return;
        }
        for (int i = 0; i < x1 - x0; ++i) Put<kBlend>(to[i], Tinted<kTint>(from[i], tint));
        return;
      }
      for (int x = x0; x < x1; ++x, u += du)
        Put<kBlend>(row[x], Tinted<kTint>(texels[std::clamp(u, u_lo, u_hi) >> kFraction], tint));
      return;
    }
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      const std::uint32_t* texels =
          image.Row(static_cast<int>(std::clamp(v, v_lo, v_hi) >> kFraction));
      Put<kBlend>(row[x], Tinted<kTint>(texels[std::clamp(u, u_lo, u_hi) >> kFraction], tint));
    }
  });
}

// Picks the cheapest tint once per draw, so the pixel loops hold no test for it.
template <Blend kBlend>
void ImageWithTint(const PixelTarget& target, const DrawArea& box, std::span<const Vec2> polygon,
                   const PixelImage& image, const TexelMap& m, const Tint& tint) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  if (!white) return ImageSpans<kBlend, TintKind::Colour>(target, box, polygon, image, m, tint);
  if (tint.a != 255)
    return ImageSpans<kBlend, TintKind::Alpha>(target, box, polygon, image, m, tint);
  ImageSpans<kBlend, TintKind::None>(target, box, polygon, image, m, tint);
}

}  // namespace

std::optional<PixelAnchor> AnchorOf(std::span<const Vec2> polygon) {
  constexpr double kNear = 1 << 30;
  double x = kFar, y = kFar;
  for (const Vec2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
    x = std::min(x, v.x);
    y = std::min(y, v.y);
  }
  // Past this size the floor might not fit an int, so the corners are used as they are. Nearer in,
  // a least corner of (10.25, -3.5) gives (10, -4) and Local turns it into (0.25, 0.5).
  if (std::abs(x) >= kNear || std::abs(y) >= kNear) return PixelAnchor{};
  return PixelAnchor{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// Samples at the pixel's centre: under an identity map pixel 3 reads 3.5, held as 229376, which
// shifts down to texel 3.
TexelStart TexelAt(const platform::Affine& a, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  return {Fixed(a.a * px + a.b * py + a.tx), Fixed(a.c * px + a.d * py + a.ty)};
}

std::int64_t TexelStep(double per_pixel) { return Fixed(per_pixel); }

std::optional<PixelBox> UprightPixels(std::span<const Vec2> r) {
  if (!IsUprightRect(r)) return std::nullopt;
  for (const Vec2& v : r)
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return PixelBox{};
  // Corners 0 and 2 are opposite in either winding, so they alone give the extent.
  return PixelBox{FirstCentreAt(std::min(r[0].x, r[2].x)), FirstCentreAt(std::min(r[0].y, r[2].y)),
                  FirstCentreAt(std::max(r[0].x, r[2].x)), FirstCentreAt(std::max(r[0].y, r[2].y))};
}

PixelBox PolygonBounds(std::span<const Vec2> polygon) {
  if (polygon.empty()) return {};
  double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  for (const Vec2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  // For a square from 2.5 to 5.5 the covered pixels are 2..4, and the box runs from 1 to an
  // exclusive 6.
  return {FirstCentreAt(x0) - 1, FirstCentreAt(y0) - 1, FirstCentreAt(x1) + 1,
          FirstCentreAt(y1) + 1};
}

PixelBox BoxOf(const PixelTarget& target) {
  if (!target.pixels) return {};
  return {0, 0, target.w, target.h};
}

PixelBox PixelsInside(const platform::Rect& r) {
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
    return {};
  // A negative width or height puts the end at or before the start, which Empty() reports as no
  // pixels.
  return {FirstCentreAt(r.x), FirstCentreAt(r.y), FirstCentreAt(r.x + r.w),
          FirstCentreAt(r.y + r.h)};
}

void ClearPixels(const PixelTarget& target, std::uint32_t argb) {
  for (int y = 0; y < target.h && target.pixels; ++y) std::fill_n(RowOf(target, y), target.w, argb);
}

void ClearBox(const PixelTarget& target, const PixelBox& box, std::uint32_t argb) {
  const PixelBox b = Intersect(box, BoxOf(target));
  if (b.Empty()) return;
  for (int y = b.y0; y < b.y1; ++y)
    std::fill(RowOf(target, y) + b.x0, RowOf(target, y) + b.x1, argb);
}

void FillPolygon(const PixelTarget& target, const DrawArea& within, std::span<const Vec2> polygon,
                 std::uint32_t colour, Blend blend) {
  if (!target.pixels) return;
  const DrawArea box = Within(target, within);
  const std::uint32_t a = colour >> 24;
  if (blend == Blend::Over && a == 255) blend = Blend::Replace;
  // This test comes after the switch to Replace, which draws opaque even when the colour's alpha
  // is 0. For the other modes a premultiplied colour without alpha adds nothing.
  if (blend != Blend::Replace && a == 0) return;
  switch (blend) {
    case Blend::Replace:
      return ForEachSpan(box, polygon, [&](int y, int, int x0, int x1) {
        std::fill(RowOf(target, y) + x0, RowOf(target, y) + x1, colour | 0xFF000000u);
      });
    case Blend::Add:
      return ForEachSpan(box, polygon, [&](int y, int, int x0, int x1) {
        std::uint32_t* row = RowOf(target, y);
        for (int x = x0; x < x1; ++x) row[x] = AddColour(colour, row[x]);
      });
    case Blend::Over: {
      const std::uint32_t keep = 255u - a;
      return ForEachSpan(box, polygon, [&](int y, int, int x0, int x1) {
        OverRun(RowOf(target, y) + x0, x1 - x0, colour, keep);
      });
    }
  }
}

void DrawImagePolygon(const PixelTarget& target, const DrawArea& within,
                      std::span<const Vec2> polygon, const PixelImage& image, const TexelMap& map,
                      Tint tint, Blend blend) {
  if (!target.pixels || image.Empty() || tint.a == 0) return;
  const DrawArea box = Within(target, within);
  TexelMap m = map;
  // Each upper bound is clamped from its lower one, so clamp never gets a reversed range. With a
  // width of 64, u0 = 70 and u1 = 5 both become 63. The image is not empty here, so w - 1 is at
  // least 0.
  m.u0 = std::clamp(m.u0, 0, image.w() - 1);
  m.u1 = std::clamp(m.u1, m.u0, image.w() - 1);
  m.v0 = std::clamp(m.v0, 0, image.h() - 1);
  m.v1 = std::clamp(m.v1, m.v0, image.h() - 1);
  const platform::Affine& a = m.to_texel;
  // Fixed would turn NaN into texel 0 and smear one texel over the shape, so a broken map draws
  // nothing.
  if (!std::isfinite(a.a) || !std::isfinite(a.b) || !std::isfinite(a.c) || !std::isfinite(a.d) ||
      !std::isfinite(a.tx) || !std::isfinite(a.ty))
    return;
  // An opaque picture at full alpha covers what is beneath: a copy will do.
  if (blend == Blend::Over && image.Opaque() && tint.a == 255) blend = Blend::Replace;
  switch (blend) {
    case Blend::Replace:
      return ImageWithTint<Blend::Replace>(target, box, polygon, image, m, tint);
    case Blend::Add:
      return ImageWithTint<Blend::Add>(target, box, polygon, image, m, tint);
    case Blend::Over:
      return ImageWithTint<Blend::Over>(target, box, polygon, image, m, tint);
  }
}

void MultiplyColours(const PixelTarget& target, double gamma) {
  if (!target.pixels || !std::isfinite(gamma)) return;
  const double g = std::clamp(gamma, 0.0, 2.0);
  std::array<std::uint32_t, 256> lut;
  bool identity = true;
  for (int c = 0; c < 256; ++c) {
    // At 1.5, 100 becomes 150 and 200 is held at 255. A factor so near 1 that no entry changes,
    // such as 1.001, leaves the frame untouched.
    lut[c] = static_cast<std::uint32_t>(std::min(255L, std::lround(c * g)));
    identity = identity && lut[c] == static_cast<std::uint32_t>(c);
  }
  if (identity) return;
  for (int y = 0; y < target.h; ++y) {
    std::uint32_t* row = RowOf(target, y);
    for (int x = 0; x < target.w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = (p & 0xFF000000u) | (lut[(p >> 16) & 0xFFu] << 16) | (lut[(p >> 8) & 0xFFu] << 8) |
               lut[p & 0xFFu];
    }
  }
}

}  // namespace presenter
