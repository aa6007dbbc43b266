#include "presenter/placeholder_labels.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "platform/hit_test.h"
#include "presenter/placeholder_captions.h"
#include "presenter/short_name.h"

namespace presenter {
namespace {

using platform::Num;
using platform::Rect;

// A label keeps this far from its shape's edges, less on small shapes,
// where every pixel of the name counts.
constexpr double kLabelInset = 5.0;
constexpr double kSmallLabelInset = 2.0;
constexpr double kInsetShare = 0.1;
constexpr double kMinLabelW = 16.0;
constexpr double kMinLabelH = 10.0;
constexpr int kRoomLabelSize = 16;

double Inset(const Rect& bounds) {
  return std::clamp(kInsetShare * std::min(bounds.w, bounds.h), kSmallLabelInset, kLabelInset);
}

std::string AnimationLabel(const platform::Object& o, const std::string& name) {
  const int frame = static_cast<int>(o.Get(Num::frame));
  return o.anim_frames > 0 ? fmt::format("{}\nframe {}/{}", name, frame, o.anim_frames)
                           : fmt::format("{}\nframe {}", name, frame);
}

std::string VideoLabel(DrawContext& ctx, const platform::Object& o, const std::string& name) {
  const double position = ctx.platform.videos().Position(o.Name());
  return fmt::format("{}\n{:.1f} / {:.1f} s", name, position, o.video_duration);
}

// The label as the look words it, before the size check.
std::optional<LabelSpec> LookLabel(DrawContext& ctx, const Placed& p, Look look, LabelName naming) {
  // Words where the text table has them, under the pointer too: only a
  // name without words reads whole there.
  const std::optional<std::string> caption = CaptionOf(ctx.platform.strings(), p.object);
  std::string name = naming == LabelName::Full ? p.object.Name() : ShortName(p.object);
  if (caption) name = *caption;
  const Rect area = ShapeArea(p, look);
  switch (look) {
    case Look::Room:
    case Look::Zone:
      return LabelSpec{name, area, p.alpha, kRoomLabelSize, true};
    case Look::Sprite:
    case Look::Group:
      return LabelSpec{name, area, p.alpha};
    // What the player can click reads in full even where its shape is faint.
    case Look::InputArea:
      return LabelSpec{name, area, p.parent_alpha};
    case Look::Gate:
      // A gate's focus is its glow; the gate itself carries the name.
      if (p.object.Name().ends_with("_focus")) return std::nullopt;
      return LabelSpec{fmt::format("\u2192 {}", name), area, p.parent_alpha};
    case Look::Animation:
      return LabelSpec{AnimationLabel(p.object, name), area, p.alpha};
    case Look::Video:
      return LabelSpec{VideoLabel(ctx, p.object, name), area, p.alpha};
    case Look::TextField:
      // A field with text shows the text; an empty one says what it is.
      if (p.local.w > 0) return std::nullopt;
      return LabelSpec{name, area, 0.6 * p.alpha};
    case Look::None:
    case Look::Text:
    case Look::Particles:
    case Look::Grid:
      return std::nullopt;
  }
  return std::nullopt;
}

LabelStyle StyleOf(const Placed& p, const LabelSpec& label) {
  const Palette& pal = PaletteOf(LookOf(p.object));
  LabelStyle style;
  style.colour = WithAlpha(pal.label, label.alpha);
  style.px = label.px;
  style.bold = label.bold;
  // Over an opaque fill the name lies on that fill; over see-through shapes,
  // which may lie on anything, it gets a backing.
  style.backing = pal.fill.a < 1.0;
  if (!style.backing) style.ground = Tinted(p.object, pal.fill);
  return style;
}

// The label at the top left of its shape, in the style it is drawn with.
struct LabelPlacing {
  platform::Vec2 at;
  LabelStyle style;
};

LabelPlacing PlacingOf(const Placed& p, const LabelSpec& label) {
  const Rect bounds = p.world.Bounds(label.area);
  const double inset = Inset(bounds);
  LabelStyle style = StyleOf(p, label);
  style.max_width = bounds.w - 2.0 * inset;
  style.max_height = bounds.h - 2.0 * inset;
  style.min_px = kMinLabelPixels;
  return {{bounds.x + inset, bounds.y + inset}, style};
}

}  // namespace

std::optional<LabelSpec> LabelOf(DrawContext& ctx, const Placed& p, Look look, LabelName naming) {
  std::optional<LabelSpec> label = LookLabel(ctx, p, look, naming);
  if (!label || !(label->alpha > 0.0)) return std::nullopt;
  // A see-through gate or glow is named only while it can be clicked.
  if (!(p.alpha > 0.0) && !platform::TakesInput(ctx.platform.scene(), p.object))
    return std::nullopt;
  const Rect bounds = p.world.Bounds(label->area);
  if (!(bounds.w >= kMinLabelW) || !(bounds.h >= kMinLabelH)) return std::nullopt;
  return label;
}

void KeepLabelInside(const Placed& p, const Rect& world_area, LabelSpec& label) {
  const Rect shape = p.world.Bounds(label.area);
  const double x0 = std::max(shape.x, world_area.x), y0 = std::max(shape.y, world_area.y);
  const double x1 = std::min(shape.x + shape.w, world_area.x + world_area.w);
  const double y1 = std::min(shape.y + shape.h, world_area.y + world_area.h);
  if (!(x1 > x0 && y1 > y0)) return;
  label.area = p.world.Inverse().Bounds({x0, y0, x1 - x0, y1 - y0});
}

Rect LabelBox(DrawContext& ctx, const Placed& p, const LabelSpec& label) {
  const LabelPlacing placing = PlacingOf(p, label);
  return ctx.text.LabelBox(placing.at, label.text, placing.style);
}

// Whole words only: a word wider than the shape reaches past its edge
// rather than be cut there.
void DrawLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label) {
  const LabelPlacing placing = PlacingOf(p, label);
  ctx.text.Label(ctx.canvas, placing.at, label.text, placing.style);
}

void DrawWholeLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label) {
  const Rect bounds = p.world.Bounds(label.area);
  LabelStyle style = StyleOf(p, label);
  style.backing = true;
  style.ground.reset();
  const double inset = Inset(bounds);
  const Canvas::SharedRegion outer = ctx.canvas.Clip();
  ctx.canvas.SetClip(nullptr);
  ctx.text.Label(ctx.canvas, {bounds.x + inset, bounds.y + inset}, label.text, style);
  ctx.canvas.SetClip(outer);
}

}  // namespace presenter
