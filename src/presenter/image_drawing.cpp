/*
 * Draws an object's image as one quad, or as nine that share the object's tint, alpha and blend
 * mode.
 */
#include "presenter/image_drawing.h"

#include <algorithm>

namespace presenter {
namespace {

using platform::Rect;

Rgba Colour(const Placed& p) { return WithAlpha(Tinted(p.object, {}), p.alpha); }

}  // namespace

void DrawImage(DrawContext& ctx, const Placed& p, const PixelImage& image) {
  Rect dest = p.local;
  // Written as a negated test so that a size that is not a number also takes the image's own.
  if (!(dest.w > 0 && dest.h > 0)) dest = {dest.x, dest.y, double(image.w()), double(image.h())};
  ctx.canvas.Image(p.world, dest, image, {0, 0, 1, 1}, Colour(p), BlendOf(p.object));
}

void DrawNineSlice(DrawContext& ctx, const Placed& p, const PixelImage& image) {
  const Rect& r = p.local;
  // Without a size there is nothing to divide into parts. The Empty test also keeps the divisions
  // by the image's width and height from zero.
  if (!(r.w > 0 && r.h > 0) || image.Empty()) return DrawImage(ctx, p, image);
  // An image 90 wide in a grid 40 wide gives cw = min(30, 20) = 20: the corners show 20 of their
  // 30 pixels unscaled and the middle column has no width.
  const double cw = std::min(image.w() / 3.0, r.w / 2.0);
  const double ch = std::min(image.h() / 3.0, r.h / 2.0);
  const double u = cw / image.w(), v = ch / image.h();
  const double xs[4] = {r.x, r.x + cw, r.x + r.w - cw, r.x + r.w};
  const double ys[4] = {r.y, r.y + ch, r.y + r.h - ch, r.y + r.h};
  const double us[4] = {0.0, u, 1.0 - u, 1.0};
  const double vs[4] = {0.0, v, 1.0 - v, 1.0};
  const Rgba colour = Colour(p);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      ctx.canvas.Image(p.world, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, image,
                       {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, colour, BlendOf(p.object));
    }
  }
}

}  // namespace presenter
