#include "presenter/placeholders.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/scene_graph.h"

namespace presenter {
namespace {

using platform::Affine;
using platform::Num;
using platform::Rect;
using platform::Vec2;

constexpr int kDots = 14;
constexpr double kDotSize = 3.0;
constexpr double kBarHeight = 6.0;
constexpr double kMaxGridCorner = 32.0;

// The alpha of a look that must stay findable.
double HintAlpha(const Placed& p) {
  return p.parent_alpha * std::max(std::clamp(p.object.Get(Num::alp), 0.0, 1.0), kMinHintAlpha);
}

// Fill and outline: the body of most looks.
void Box(DrawContext& ctx, const Placed& p, const Rect& local, double alpha, double edge_px) {
  const Palette& pal = PaletteOf(LookOf(p.object));
  ctx.canvas.Fill(p.world, local, WithAlpha(Tinted(p.object, pal.fill), alpha));
  ctx.canvas.Frame(p.world, local, WithAlpha(pal.edge, alpha), edge_px);
}

// An opaque colour `share` of the way from `under` to `over`.
Rgba Mix(Rgba under, Rgba over, double share) {
  return {under.r + (over.r - under.r) * share, under.g + (over.g - under.g) * share,
          under.b + (over.b - under.b) * share, 1.0};
}

// The frame drawn around a text field. An empty field measures nothing; it
// still needs a place to click and type.
Rect FieldFrame(const Placed& p) {
  const double size = std::clamp(p.object.Get(Num::font_size), 1.0, 200.0);
  Rect box = p.local;
  box.w = std::max(box.w, 6.0 * size);
  box.h = std::max(box.h, 1.25 * size);
  return {box.x - 4.0, box.y - 2.0, box.w + 8.0, box.h + 4.0};
}

constexpr Rgba kPlayedColour{0.82, 0.35, 0.35, 1.0};
constexpr Rgba kHeldColour{0.45, 0.8, 0.95, 1.0};

bool InHud(const platform::Object& o) {
  for (const platform::Object* up = o.Parent(); up; up = up->Parent())
    if (up->Name() == platform::roots::kHudLayer) return true;
  return false;
}

// A bar along the bottom of the shape, filled to `done` of its width.
void ProgressBar(DrawContext& ctx, const Placed& p, double done, Rgba colour) {
  const double bar_h = std::min(kBarHeight, p.local.h / 4.0);
  const Rect track{p.local.x, p.local.y + p.local.h - bar_h, p.local.w, bar_h};
  ctx.canvas.Fill(p.world, track, WithAlpha(PaletteOf(LookOf(p.object)).edge, 0.35 * p.alpha));
  ctx.canvas.Fill(p.world, {track.x, track.y, track.w * done, track.h}, WithAlpha(colour, p.alpha));
}

// A fixed pseudo-random number in 0..1 for a dot of a system, so the dots
// keep their places from frame to frame.
double Scatter(std::string_view name, int i, int salt) {
  const std::size_t h = std::hash<std::string_view>{}(name) ^
                        (static_cast<std::size_t>(i) * 0x9E3779B97F4A7C15ull) ^
                        (static_cast<std::size_t>(salt) * 0xC2B2AE3D27D4EB4Full);
  return static_cast<double>((h >> 11) % 10007) / 10007.0;
}

}  // namespace

Rgba Tinted(const platform::Object& o, Rgba c) {
  c.r *= std::clamp(o.Get(Num::color_r), 0.0, 1.0);
  c.g *= std::clamp(o.Get(Num::color_g), 0.0, 1.0);
  c.b *= std::clamp(o.Get(Num::color_b), 0.0, 1.0);
  return c;
}

Blend BlendOf(const platform::Object& o) {
  return static_cast<int>(o.Get(Num::blend)) == platform::ParticlePlayer::kBlendAdditive
             ? Blend::Add
             : Blend::Over;
}

Rect ShapeArea(const Placed& p, Look look) {
  if (look == Look::TextField) return FieldFrame(p);
  if (look == Look::Room && !(p.local.w > 0 && p.local.h > 0)) return kFieldRect;
  return p.local;
}

void DimUnderZone(DrawContext& ctx, const platform::Affine& room_world, const Rect& room_area,
                  double zone_alpha) {
  ctx.canvas.Fill(room_world, room_area, WithAlpha(kZoneVeil, zone_alpha));
}

void DrawRoom(DrawContext& ctx, const Placed& p) {
  Box(ctx, p, ShapeArea(p, Look::Room), p.alpha, 2.0);
}

void DrawZone(DrawContext& ctx, const Placed& p) { Box(ctx, p, p.local, p.alpha, 2.0); }

void DrawSprite(DrawContext& ctx, const Placed& p) { Box(ctx, p, p.local, p.alpha, 1.0); }

void DrawInputArea(DrawContext& ctx, const Placed& p) { Box(ctx, p, p.local, HintAlpha(p), 1.5); }

void DrawGate(DrawContext& ctx, const Placed& p) { Box(ctx, p, p.local, HintAlpha(p), 2.0); }

void DrawGroup(DrawContext& ctx, const Placed& p) {
  const Palette& pal = PaletteOf(Look::Group);
  ctx.canvas.Frame(p.world, p.local, WithAlpha(pal.edge, p.alpha), 1.0);
}

void DrawAnimation(DrawContext& ctx, const Placed& p) {
  if (p.frame_only) {
    const Palette& pal = PaletteOf(Look::Animation);
    ctx.canvas.Frame(p.world, p.local, WithAlpha(pal.edge, p.alpha), 1.0);
    return;
  }
  Box(ctx, p, p.local, p.alpha, 1.0);
  // A meter of the HUD held part-way (a recharge dial set frame by frame)
  // tells how far it stands, as its art would; a room's held frame is a
  // state of its picture, and a playing one only moves.
  const int frames = p.object.anim_frames;
  const double frame = p.object.Get(Num::frame);
  if (frames < 2 || p.object.Flag(Num::playing) || !(frame > 0.0) || !InHud(p.object)) return;
  ProgressBar(ctx, p, std::clamp(frame / (frames - 1), 0.0, 1.0), kHeldColour);
}

void DrawVideo(DrawContext& ctx, const Placed& p) {
  Box(ctx, p, p.local, p.alpha, 1.0);
  const double duration = p.object.video_duration;
  const double position = ctx.platform.videos().Position(p.object.Name());
  const double done = duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 0.0;
  ProgressBar(ctx, p, done, kPlayedColour);
}

void DrawParticles(DrawContext& ctx, const Placed& p) {
  const platform::Object* mask =
      p.object.mask.empty() ? nullptr : ctx.platform.scene().Find(p.object.mask);
  Rect area = p.world.Bounds(p.local);
  if (mask) area = ctx.platform.scene().DrawnBounds(*mask);
  if (!(area.w > 0 && area.h > 0)) return;
  const double age = ctx.platform.particles().Age(p.object.Name());
  const Blend blend = BlendOf(p.object);
  const Rgba colour = Tinted(p.object, PaletteOf(Look::Particles).fill);
  const Affine identity;
  for (int i = 0; i < kDots; ++i) {
    const double u = Scatter(p.object.Name(), i, 1);
    const double speed = 0.02 + 0.05 * Scatter(p.object.Name(), i, 2);
    double v = Scatter(p.object.Name(), i, 3) - age * speed;
    v -= std::floor(v);  // drift up and come back in at the bottom
    const double phase = 6.2832 * Scatter(p.object.Name(), i, 4);
    const double fade = 0.35 + 0.65 * (0.5 + 0.5 * std::sin(age * 1.7 + phase));
    const Vec2 at{area.x + u * (area.w - kDotSize), area.y + v * (area.h - kDotSize)};
    ctx.canvas.Fill(identity, {at.x, at.y, kDotSize, kDotSize}, WithAlpha(colour, fade * p.alpha),
                    blend);
  }
}

void DrawGrid(DrawContext& ctx, const Placed& p) {
  const Palette& pal = PaletteOf(Look::Grid);
  const Rect& r = p.local;
  const double cw = std::min({kMaxGridCorner, r.w / 3.0, r.h / 3.0});
  const double ch = cw;
  const double mw = r.w - 2 * cw, mh = r.h - 2 * ch;
  const Rgba fill = WithAlpha(Tinted(p.object, pal.fill), p.alpha);
  // The edge band is the edge colour laid lightly over the panel, mixed
  // here so the whole panel stays opaque.
  const Rgba edge = WithAlpha(Tinted(p.object, Mix(pal.fill, pal.edge, 0.35)), p.alpha);
  const Rgba corner = WithAlpha(Tinted(p.object, Mix(pal.fill, pal.edge, 0.8)), p.alpha);
  // The nine parts: corners, edges, centre.
  if (!p.frame_only) ctx.canvas.Fill(p.world, {r.x + cw, r.y + ch, mw, mh}, fill);
  for (const Rect& e : {Rect{r.x + cw, r.y, mw, ch}, Rect{r.x + cw, r.y + r.h - ch, mw, ch},
                        Rect{r.x, r.y + ch, cw, mh}, Rect{r.x + r.w - cw, r.y + ch, cw, mh}})
    ctx.canvas.Fill(p.world, e, edge);
  for (const Rect& c :
       {Rect{r.x, r.y, cw, ch}, Rect{r.x + r.w - cw, r.y, cw, ch},
        Rect{r.x, r.y + r.h - ch, cw, ch}, Rect{r.x + r.w - cw, r.y + r.h - ch, cw, ch}})
    ctx.canvas.Fill(p.world, c, corner);
  ctx.canvas.Frame(p.world, r, WithAlpha(pal.edge, p.alpha), 1.0);
}

void DrawTextField(DrawContext& ctx, const Placed& p) {
  const Rect framed = ShapeArea(p, Look::TextField);
  Box(ctx, p, framed, p.alpha, 1.0);
  if (ctx.platform.input().Focused() != p.object.Name()) return;
  ctx.canvas.Fill(p.world, {p.local.x + p.local.w + 1.0, framed.y + 4.0, 2.0, framed.h - 8.0},
                  WithAlpha(PaletteOf(Look::TextField).edge, p.alpha));
}

}  // namespace presenter
