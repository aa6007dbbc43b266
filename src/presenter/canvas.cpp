#include "presenter/canvas.h"

#include <algorithm>
#include <cmath>

namespace presenter {
namespace {

using platform::Affine;
using platform::Rect;
using platform::Vec2;

Uint8 Channel(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0) * 255.0));
}

SDL_Color ToSdl(Rgba c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Coordinates beyond this are cut to the drawn area first: SDL's rasteriser
// works in fixed point and must not see them.
constexpr double kSafeCoordinate = 16384.0;

constexpr double kLargeFill = 64.0 * 64.0;

bool Usable(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
         r.w > 0.0 && r.h > 0.0;
}

// The region as an upright rectangle, when it is one.
std::optional<Rect> UprightRect(const ConvexRegion& r) {
  if (r.size() != 4) return std::nullopt;
  const bool a = r[0].y == r[1].y && r[1].x == r[2].x && r[2].y == r[3].y && r[3].x == r[0].x;
  const bool b = r[0].x == r[1].x && r[1].y == r[2].y && r[2].x == r[3].x && r[3].y == r[0].y;
  if (!a && !b) return std::nullopt;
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

}  // namespace

void Canvas::SetClip(std::optional<ConvexRegion> region) {
  clip_ = std::move(region);
  clip_rect_ = clip_ ? UprightRect(*clip_) : std::nullopt;
}

void Canvas::SetBounds(int w, int h) {
  bounds_w_ = std::max(w, 1);
  bounds_h_ = std::max(h, 1);
  bounds_ = {{0, 0}, {bounds_w_, 0}, {bounds_w_, bounds_h_}, {0, bounds_h_}};
}

bool Canvas::InSafeRange() const {
  return std::all_of(scratch_.begin(), scratch_.end(), [](const ClipVertex& v) {
    return std::abs(v.pos.x) < kSafeCoordinate && std::abs(v.pos.y) < kSafeCoordinate;
  });
}

Rgba WithAlpha(Rgba c, double alpha) {
  c.a *= alpha;
  return c;
}

void Canvas::Fill(const Affine& world, const Rect& local, Rgba colour, SDL_BlendMode blend) {
  // SDL's software renderer fills large opaque areas several times faster
  // without blending (and small ones faster with it).
  const double area = std::abs(world.a * world.d - world.b * world.c) * local.w * local.h;
  if (blend == SDL_BLENDMODE_BLEND && colour.a >= 1.0 && area >= kLargeFill)
    blend = SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  Draw(world, local, {}, nullptr, colour);
}

void Canvas::Frame(const Affine& world, const Rect& local, Rgba colour, double px) {
  if (!Usable(local)) return;
  // The thickness in local units along each axis of the object's frame.
  const double sx = std::hypot(world.a, world.c);
  const double sy = std::hypot(world.b, world.d);
  if (sx < 1e-9 || sy < 1e-9) return;
  const double tx = std::min(px / sx, local.w / 2.0);
  const double ty = std::min(px / sy, local.h / 2.0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Draw(world, {local.x, local.y, local.w, ty}, {}, nullptr, colour);
  Draw(world, {local.x, local.y + local.h - ty, local.w, ty}, {}, nullptr, colour);
  const double inner = local.h - 2.0 * ty;
  if (inner <= 0.0) return;
  Draw(world, {local.x, local.y + ty, tx, inner}, {}, nullptr, colour);
  Draw(world, {local.x + local.w - tx, local.y + ty, tx, inner}, {}, nullptr, colour);
}

void Canvas::Image(const Affine& world, const Rect& local, SDL_Texture* texture, const Rect& uv,
                   Rgba colour, SDL_BlendMode blend) {
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, blend);
  Draw(world, local, uv, texture, colour);
}

bool Canvas::DrawUpright(const Affine& world, const Rect& local, const Rect& uv,
                         SDL_Texture* texture, Rgba colour) {
  if (world.b != 0.0 || world.c != 0.0 || !(world.a > 0.0) || !(world.d > 0.0)) return false;
  if (clip_ && !clip_rect_) return false;
  const Rect whole = world.Bounds(local);
  Rect shown = Intersect(whole, {0, 0, bounds_w_, bounds_h_});
  if (clip_rect_) shown = Intersect(shown, *clip_rect_);
  if (!(shown.w > 0.0 && shown.h > 0.0)) return true;  // nothing of it can be seen
  const SDL_FRect dst{static_cast<float>(shown.x), static_cast<float>(shown.y),
                      static_cast<float>(shown.w), static_cast<float>(shown.h)};
  const SDL_Color c = ToSdl(colour);
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return true;
  // The part of the texture under the part of the rectangle shown.
  const double u0 = uv.x + uv.w * (shown.x - whole.x) / whole.w;
  const double v0 = uv.y + uv.h * (shown.y - whole.y) / whole.h;
  const double u1 = uv.x + uv.w * (shown.x + shown.w - whole.x) / whole.w;
  const double v1 = uv.y + uv.h * (shown.y + shown.h - whole.y) / whole.h;
  const int sx = static_cast<int>(std::lround(u0 * tw)),
            sy = static_cast<int>(std::lround(v0 * th));
  const SDL_Rect src{sx, sy, std::max(1, static_cast<int>(std::lround(u1 * tw)) - sx),
                     std::max(1, static_cast<int>(std::lround(v1 * th)) - sy)};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
  return true;
}

void Canvas::Draw(const Affine& world, const Rect& local, const Rect& uv, SDL_Texture* texture,
                  Rgba colour) {
  if (!Usable(local) || !(colour.a > 0.0)) return;
  if (DrawUpright(world, local, uv, texture, colour)) return;
  scratch_.clear();
  const Vec2 corners[4] = {{local.x, local.y},
                           {local.x + local.w, local.y},
                           {local.x + local.w, local.y + local.h},
                           {local.x, local.y + local.h}};
  const Vec2 uvs[4] = {
      {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  for (int i = 0; i < 4; ++i) scratch_.push_back({world.Apply(corners[i]), uvs[i]});
  if (clip_) scratch_ = ClipToConvex(scratch_, *clip_);
  if (!InSafeRange()) scratch_ = ClipToConvex(scratch_, bounds_);
  if (scratch_.empty()) return;
  const SDL_Color c = ToSdl(colour);
  if (texture) {
    // Vertex colours carry the tint here; an upright draw may have left one.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  vertices_.clear();
  indices_.clear();
  for (const ClipVertex& v : scratch_) {
    if (!std::isfinite(v.pos.x) || !std::isfinite(v.pos.y)) return;
    vertices_.push_back({{static_cast<float>(v.pos.x), static_cast<float>(v.pos.y)},
                         c,
                         {static_cast<float>(v.uv.x), static_cast<float>(v.uv.y)}});
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace presenter
