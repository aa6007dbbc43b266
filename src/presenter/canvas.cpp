/*
 * Turns rectangles in an object's local frame into polygons of frame pixels. SetTarget and SetClip
 * work out the limits once, then each drawing call has Shape carry the rectangle's corners through
 * the world transform and cut them as far as needed. The result in corners_ goes to the pixel
 * routines, or to the record while one is set. corners_ and scratch_ are reused between calls, so
 * their content holds only until the next Shape.
 */
#include "presenter/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "presenter/pixel_blend.h"

namespace presenter {
namespace {

using platform::Affine;
using platform::Rect;
using platform::Vec2;

std::uint32_t Channel(double v) {
  // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values that are not finite count as
  // 0.
  return static_cast<std::uint32_t>(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0) * 255.0 + 0.5);
}

// Packs alpha in the top byte, then red, green and blue: opaque red is 0xFFFF0000 before its
// colours are multiplied by alpha.
std::uint32_t Premultiplied(Rgba c) {
  return Premultiply(
      (Channel(c.a) << 24) | (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b), 255);
}

// Corners beyond this are cut to the drawn area first, so the row maths
// keeps its precision.
constexpr double kSafeCoordinate = 1e6;

// The most rings an outline is drawn with.
constexpr int kMaxRings = 8;

bool Usable(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
         r.w > 0.0 && r.h > 0.0;
}

std::array<Vec2, 4> Corners(const Rect& r) {
  return {Vec2{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

// The region as an upright rectangle, when it is one.
std::optional<Rect> UprightRect(const ConvexRegion& r) {
  if (!IsUprightRect(r)) return std::nullopt;
  // Three corners are enough, as any three corners of an upright rectangle touch both its extremes
  // on each axis.
  const double x0 = std::min({r[0].x, r[1].x, r[2].x}), x1 = std::max({r[0].x, r[1].x, r[2].x});
  const double y0 = std::min({r[0].y, r[1].y, r[2].y}), y1 = std::max({r[0].y, r[1].y, r[2].y});
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The common part of two rectangles; empty (w or h <= 0) when none.
Rect Intersect(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Clamped while still a double, because converting a value outside the range of int is undefined.
int TexelIndex(double v) { return static_cast<int>(std::clamp(v, -1.0, 1e6)); }

// From frame pixels to the texels of `uv` spread over `local`.
TexelMap MapTexels(const Affine& world, const Rect& local, const PixelImage& image,
                   const Rect& uv) {
  const double tw = image.w(), th = image.h();
  // Texels per local unit. With an image 64 wide, uv from 0.5 to 1 and a local width of 16 from 0,
  // sx is 2 and the offset 32, so local x = 8 reads texel 48.
  const double sx = uv.w * tw / local.w, sy = uv.h * th / local.h;
  const Affine to_part{sx, 0.0, uv.x * tw - local.x * sx, 0.0, sy, uv.y * th - local.y * sy};
  // A hair inside the part's edges, so a part ending on a texel's edge does
  // not take in the next texel.
  constexpr double kHair = 1e-6;
  // The last four values are the first and last texel on each axis that may be read: for uv 0.5 to
  // 1 of 64 texels, 32 and 63.
  return {to_part * world.Inverse(), TexelIndex(std::floor(uv.x * tw + kHair)),
          TexelIndex(std::floor(uv.y * th + kHair)),
          TexelIndex(std::ceil((uv.x + uv.w) * tw - kHair) - 1),
          TexelIndex(std::ceil((uv.y + uv.h) * th - kHair) - 1)};
}

}  // namespace

Rgba WithAlpha(Rgba c, double alpha) {
  c.a *= alpha;
  return c;
}

void Canvas::SetTarget(const PixelTarget& target) {
  target_ = target;
  bounds_ = BoxOf(target);
  const auto corners = Corners({0, 0, double(target.w), double(target.h)});
  bounds_region_.assign(corners.begin(), corners.end());
  // Comes after bounds_ is set, since Reclip starts from it.
  Reclip(nullptr);
}

void Canvas::SetClip(SharedRegion region) {
  // Compared by pointer, so passing the same shared region again costs nothing, while an equal
  // region in another object is worked out anew.
  if (region != clip_) Reclip(std::move(region));
}

void Canvas::Reclip(SharedRegion region) {
  clip_ = std::move(region);
  clip_box_.reset();
  clip_is_box_ = true;
  clip_pixels_ = bounds_;
  if (!clip_) return;
  // Fewer than three corners enclose no area; the empty pixel box makes Shape refuse every
  // rectangle.
  if (clip_->size() < 3) {
    clip_pixels_ = {};
    return;
  }
  const std::optional<Rect> upright = UprightRect(*clip_);
  clip_is_box_ = upright.has_value();
  clip_box_ = upright ? *upright : platform::BoundsOf(*clip_);
  clip_pixels_ = presenter::Intersect(bounds_, PixelsInside(*clip_box_));
}

bool Canvas::MayShow(const Affine& world, const Rect& local) const {
  const Rect b = world.Bounds(local);
  if (!Usable(b)) return true;  // the drawing steps sort such shapes out
  if (b.x >= target_.w || b.y >= target_.h || b.y + b.h <= 0.0) return false;
  if (!clip_box_) return true;
  const Rect meet = Intersect(b, *clip_box_);
  return meet.w > 0.0 && meet.h > 0.0;
}

// Leaves the polygon to draw in corners_, so callers must use it only after a true answer.
bool Canvas::Shape(const Affine& world, const Rect& local) {
  if (!Usable(local) || clip_pixels_.Empty()) return false;
  corners_.clear();
  bool far = false;
  for (const Vec2& c : Corners(local)) {
    const Vec2 p = world.Apply(c);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    far = far || std::abs(p.x) > kSafeCoordinate || std::abs(p.y) > kSafeCoordinate;
    corners_.push_back(p);
  }
  // With no clip, or an upright one, clip_pixels_ already limits the drawing, so the corners can
  // stay uncut.
  if (clip_is_box_ && !far) return true;
  scratch_.clear();
  for (const Vec2& p : corners_) scratch_.push_back({p, {}});
  if (!clip_is_box_) scratch_ = ClipToConvex(scratch_, *clip_);
  if (far) scratch_ = ClipToConvex(scratch_, bounds_region_);
  corners_.clear();
  for (const ClipVertex& v : scratch_) corners_.push_back(v.pos);
  // Cutting may leave nothing, or only a point or an edge.
  return corners_.size() >= 3;
}

void Canvas::Clear(Rgba colour) {
  // The alpha passed in is ignored, so the frame starts out opaque.
  colour.a = 1.0;
  if (record_) return record_->Begin(target_, Premultiplied(colour));
  ClearPixels(target_, Premultiplied(colour));
}

void Canvas::Fill(const Affine& world, const Rect& local, Rgba colour, Blend blend) {
  // Replace goes on at zero alpha because it overwrites what is there. The negated test also turns
  // away a NaN alpha.
  if (blend != Blend::Replace && !(colour.a > 0.0)) return;
  if (!Shape(world, local)) return;
  if (record_) return record_->Fill({clip_pixels_, corners_, Premultiplied(colour), blend});
  FillPolygon(target_, {clip_pixels_}, corners_, Premultiplied(colour), blend);
}

void Canvas::Frame(const Affine& world, const Rect& local, Rgba colour, double px) {
  if (!Usable(local) || !(colour.a > 0.0)) return;
  // The thickness in local units along each axis of the object's frame.
  const double sx = std::hypot(world.a, world.c);
  // Lengths of the transformed unit axes, that is, frame pixels per local unit. At scale 2 an
  // outline of 3 pixels is 1.5 local units thick.
  const double sy = std::hypot(world.b, world.d);
  if (!(sx > 1e-9) || !(sy > 1e-9)) return;
  const double rings = std::clamp(std::isfinite(px) ? std::round(px) : 1.0, 1.0, double(kMaxRings));
  // At most half the rectangle, so opposite bars of a small one meet without overlapping.
  const double tx = std::min(rings / sx, local.w / 2.0);
  const double ty = std::min(rings / sy, local.h / 2.0);
  Fill(world, {local.x, local.y, local.w, ty}, colour);
  Fill(world, {local.x, local.y + local.h - ty, local.w, ty}, colour);
  // The side bars cover only the height between the top and bottom ones, so a translucent colour
  // is not blended twice in the corners.
  const double inner = local.h - 2.0 * ty;
  if (inner <= 0.0) return;
  Fill(world, {local.x, local.y + ty, tx, inner}, colour);
  Fill(world, {local.x + local.w - tx, local.y + ty, tx, inner}, colour);
}

void Canvas::Image(const Affine& world, const Rect& local, const PixelImage& image, const Rect& uv,
                   Rgba colour, Blend blend) {
  if (image.Empty() || !(colour.a > 0.0) || !Usable(uv)) return;
  if (!Shape(world, local)) return;
  const Tint tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  // Built from the whole rectangle rather than the cut corners, so clipping hides part of the
  // image without shifting or stretching the rest.
  const TexelMap map = MapTexels(world, local, image, uv);
  if (record_) return record_->Image({clip_pixels_, corners_, image, map, tint, blend});
  DrawImagePolygon(target_, {clip_pixels_}, corners_, image, map, tint, blend);
}

void Canvas::MultiplyColours(double gamma) { presenter::MultiplyColours(target_, gamma); }

}  // namespace presenter
