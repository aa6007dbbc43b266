#include "presenter/shifted_shape.h"

#include <algorithm>

namespace presenter {
namespace {

bool SameBox(const PixelBox& a, const PixelBox& b) {
  if (a.Empty() || b.Empty()) return a.Empty() && b.Empty();
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// The same picture, tint and part, mapped without a turn or a slant at the
// same scale.
bool SamePicture(const RasterCommand& a, const RasterCommand& b) {
  const platform::Affine& p = a.map.to_texel;
  const platform::Affine& q = b.map.to_texel;
  return a.image && a.image == b.image && a.image_serial == b.image_serial &&
         a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b &&
         a.tint.a == b.tint.a && a.map.u0 == b.map.u0 && a.map.v0 == b.map.v0 &&
         a.map.u1 == b.map.u1 && a.map.v1 == b.map.v1 && p.a == q.a && p.d == q.d &&
         p.b == 0.0 && q.b == 0.0 && p.c == 0.0 && q.c == 0.0;
}

// Two boxes alike where the old frame's pixels are kept.
bool SameWhereKept(const PixelBox& was, const PixelBox& is, PixelShift by, const PixelBox& kept) {
  return SameBox(Intersect(Moved(was, by), kept), Intersect(is, kept));
}

// Each kept row samples the texels the row it came from sampled; a row
// starts where the drawn part starts inside the target.
bool SamplesShifted(const RecordedShape& last, const RecordedShape& now, const PixelBox& was,
                    const PixelBox& is, PixelShift by, const PixelBox& kept) {
  const platform::Affine& a = last.command.map.to_texel;
  const platform::Affine& b = now.command.map.to_texel;
  const std::int64_t du = TexelStep(a.a);
  const PixelBox rows = Intersect(is, kept);
  for (int y = rows.y0; y < rows.y1; ++y) {
    const TexelStart sa = TexelAt(a, was.x0, y - by.dy);
    const TexelStart sb = TexelAt(b, is.x0, y);
    if (sb.v != sa.v || sb.u != sa.u + du * (is.x0 - was.x0 - by.dx)) return false;
  }
  return true;
}

// A polygon fill worked out alike: its corners the same from an anchor
// moved by the shift, and its clip moved with it where pixels are kept, or
// cutting it in neither frame.
bool FillsShifted(const RecordedShape& last, const RecordedShape& now, const MovedFrame& frame) {
  const PixelShift by = frame.by;
  if (last.polygon.size() != now.polygon.size()) return false;
  const std::optional<PixelAnchor> was = AnchorOf(last.polygon), is = AnchorOf(now.polygon);
  if (!was || !is || is->x != was->x + by.dx || is->y != was->y + by.dy) return false;
  for (std::size_t i = 0; i < now.polygon.size(); ++i) {
    const platform::Vec2 a = was->Local(last.polygon[i]), b = is->Local(now.polygon[i]);
    if (a.x != b.x || a.y != b.y) return false;
  }
  const PixelBox clip_a = Intersect(last.command.clip, frame.all);
  const PixelBox clip_b = Intersect(now.command.clip, frame.all);
  if (SameWhereKept(clip_a, clip_b, by, frame.kept)) return true;
  const PixelBox bounds_a = PolygonBounds(last.polygon), bounds_b = PolygonBounds(now.polygon);
  return SameBox(Intersect(bounds_a, last.command.clip), bounds_a) &&
         SameBox(Intersect(bounds_b, now.command.clip), bounds_b);
}

}  // namespace

PixelBox Moved(const PixelBox& box, PixelShift by) {
  return {box.x0 + by.dx, box.y0 + by.dy, box.x1 + by.dx, box.y1 + by.dy};
}

std::optional<PixelShift> ShiftBetween(const RecordedShape& last, const RecordedShape& now) {
  const std::optional<PixelBox>& was = last.command.upright;
  const std::optional<PixelBox>& is = now.command.upright;
  if (was && is && !was->Empty() && !is->Empty())
    return PixelShift{is->x0 - was->x0, is->y0 - was->y0};
  if (was || is) return std::nullopt;
  const std::optional<PixelAnchor> from = AnchorOf(last.polygon), to = AnchorOf(now.polygon);
  if (!from || !to) return std::nullopt;
  return PixelShift{to->x - from->x, to->y - from->y};
}

MovedFrame MoveOf(const PixelTarget& target, PixelShift by) {
  const PixelBox all = BoxOf(target);
  return {by, all, Intersect(all, Moved(all, by))};
}

bool DrawsShifted(const RecordedShape& last, const RecordedShape& now, const MovedFrame& frame) {
  const RasterCommand& a = last.command;
  const RasterCommand& b = now.command;
  if (a.kind != b.kind || a.blend != b.blend) return false;
  const bool fill = a.kind == RasterCommand::Kind::Fill;
  if (fill && a.colour != b.colour) return false;
  const std::optional<PixelBox>& up_a = a.upright;
  const std::optional<PixelBox>& up_b = b.upright;
  if (!up_a && !up_b) return fill && FillsShifted(last, now, frame);
  if (!up_a || !up_b) return false;
  // What each draws inside the target, as the drawing cuts it.
  const PixelBox was = Intersect(Intersect(*up_a, a.clip), frame.all);
  const PixelBox is = Intersect(Intersect(*up_b, b.clip), frame.all);
  if (!SameWhereKept(was, is, frame.by, frame.kept)) return false;
  return fill || (SamePicture(a, b) && SamplesShifted(last, now, was, is, frame.by, frame.kept));
}

}  // namespace presenter
