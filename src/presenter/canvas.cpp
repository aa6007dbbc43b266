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

// The most rings an outline is drawn with.
constexpr int kMaxRings = 8;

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

void Canvas::SetClip(SharedRegion region) {
  if (region == clip_) return;
  clip_ = std::move(region);
  clip_rect_ = clip_ ? UprightRect(*clip_) : std::nullopt;
  clip_box_.reset();
  if (!clip_ || clip_->empty()) return;
  double x0 = (*clip_)[0].x, x1 = x0, y0 = (*clip_)[0].y, y1 = y0;
  for (const Vec2& v : *clip_) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  clip_box_ = Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Canvas::MayShow(const Affine& world, const Rect& local) const {
  const Rect b = world.Bounds(local);
  if (!Usable(b)) return true;  // the drawing steps sort such shapes out
  if (b.x >= bounds_w_ || b.y >= bounds_h_ || b.y + b.h <= 0.0) return false;
  if (!clip_box_) return true;
  const Rect meet = Intersect(b, *clip_box_);
  return meet.w > 0.0 && meet.h > 0.0;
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
  const bool opaque = ToSdl(colour).a == 255;
  if (opaque && blend != SDL_BLENDMODE_ADD) {
    if (FillSolid(world, local, colour)) return;
    // Nothing shows through an opaque shape, and the rasteriser is much
    // faster when it need not blend.
    blend = SDL_BLENDMODE_NONE;
  }
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  Draw(world, local, {}, nullptr, colour);
}

void Canvas::Frame(const Affine& world, const Rect& local, Rgba colour, double px) {
  if (!Usable(local) || !(colour.a > 0.0)) return;
  if (FrameWithLines(world, local, colour, px)) return;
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

std::optional<Rect> Canvas::UprightShown(const Affine& world, const Rect& local) const {
  if (world.b != 0.0 || world.c != 0.0 || !(world.a > 0.0) || !(world.d > 0.0)) return std::nullopt;
  if (clip_ && !clip_rect_) return std::nullopt;
  Rect shown = Intersect(world.Bounds(local), {0, 0, bounds_w_, bounds_h_});
  if (clip_rect_) shown = Intersect(shown, *clip_rect_);
  return shown;
}

bool Canvas::FillSolid(const Affine& world, const Rect& local, Rgba colour) {
  const std::optional<Rect> shown = UprightShown(world, local);
  if (!shown || !Usable(local)) return false;
  if (!(shown->w > 0.0 && shown->h > 0.0)) return true;
  const int x0 = static_cast<int>(std::lround(shown->x));
  const int y0 = static_cast<int>(std::lround(shown->y));
  const int x1 = static_cast<int>(std::lround(shown->x + shown->w));
  const int y1 = static_cast<int>(std::lround(shown->y + shown->h));
  return solids_.Fill({x0, y0, x1 - x0, y1 - y0}, ToSdl(colour));
}

bool Canvas::FrameWithLines(const Affine& world, const Rect& local, Rgba colour, double px) {
  if (clip_ && !clip_rect_) return false;
  const Rect whole = world.Bounds(local);
  if (!Usable(whole) || std::abs(whole.x) >= kSafeCoordinate ||
      std::abs(whole.y) >= kSafeCoordinate || whole.x + whole.w >= kSafeCoordinate ||
      whole.y + whole.h >= kSafeCoordinate)
    return false;
  const double sx = std::hypot(world.a, world.c);
  const double sy = std::hypot(world.b, world.d);
  if (sx < 1e-9 || sy < 1e-9) return true;
  const int rings = std::clamp(static_cast<int>(std::lround(px)), 1, kMaxRings);
  if (clip_rect_) {
    const Rect& c = *clip_rect_;
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const SDL_Rect clip{x0, y0, static_cast<int>(std::lround(c.x + c.w)) - x0,
                        static_cast<int>(std::lround(c.y + c.h)) - y0};
    if (clip.w <= 0 || clip.h <= 0) return true;
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  const SDL_Color c = ToSdl(colour);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  for (int k = 0; k < rings; ++k) {
    // Through the middle of the k-th pixel row inside the edge.
    const double ix = (k + 0.5) / sx, iy = (k + 0.5) / sy;
    if (2.0 * ix >= local.w || 2.0 * iy >= local.h) break;
    const Vec2 corners[4] = {{local.x + ix, local.y + iy},
                             {local.x + local.w - ix, local.y + iy},
                             {local.x + local.w - ix, local.y + local.h - iy},
                             {local.x + ix, local.y + local.h - iy}};
    SDL_FPoint points[5];
    for (int i = 0; i < 5; ++i) {
      const Vec2 p = world.Apply(corners[i % 4]);
      points[i] = {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
    SDL_RenderDrawLinesF(renderer_, points, 5);
  }
  if (clip_rect_) SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

bool Canvas::DrawUpright(const Affine& world, const Rect& local, const Rect& uv,
                         SDL_Texture* texture, Rgba colour) {
  const std::optional<Rect> visible = UprightShown(world, local);
  if (!visible) return false;
  const Rect whole = world.Bounds(local);
  const Rect shown = *visible;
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
