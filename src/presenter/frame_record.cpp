/*
 * Records fills and images as commands over one shared corner list, then replays them into any box
 * of a target. Begin empties the record, and the shapes added after it are cut to its target and
 * dropped when they can touch no pixel. Each command carries two hashes, one of the shape in its
 * place and one that ignores where it stands. Replay clears only the background the first command
 * does not cover, then runs the commands in the order they were added.
 */
#include "presenter/frame_record.h"

#include <bit>
#include <cstring>

namespace presenter {
namespace {

using platform::Vec2;

// A 64-bit mix of words, enough to tell two frames' shapes apart.
class KeyMix {
 public:
  void Word(std::uint64_t w) {
    h_ ^= w + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xBF58476D1CE4E5B9ull;
  }
  void Number(double v) { Word(std::bit_cast<std::uint64_t>(v)); }
  void Box(const PixelBox& b) {
    // Each coordinate passes through 32 unsigned bits so that a negative one does not spread its
    // sign over the other half: x0 = -1, y0 = 2 packs to 0xFFFFFFFF00000002.
    Word((std::uint64_t(std::uint32_t(b.x0)) << 32) | std::uint32_t(b.y0));
    Word((std::uint64_t(std::uint32_t(b.x1)) << 32) | std::uint32_t(b.y1));
  }
  std::uint64_t Value() const { return h_ ^ (h_ >> 31); }

 private:
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

void MixCommon(KeyMix& k, const RasterCommand& c, std::span<const Vec2> polygon) {
  k.Word((std::uint64_t(c.kind) << 8) | std::uint64_t(c.blend));
  k.Box(c.clip);
  for (const Vec2& v : polygon) {
    k.Number(v.x);
    k.Number(v.y);
  }
}

// The corners from the first one: what a move by whole pixels keeps.
void MixOutline(KeyMix& k, const RasterCommand& c, std::span<const Vec2> polygon) {
  k.Word((std::uint64_t(c.kind) << 8) | std::uint64_t(c.blend));
  if (polygon.empty()) return;
  for (const Vec2& v : polygon) {
    // Corners (10,5), (30,5) mix as (0,0), (20,0), and so do (50,5), (70,5). The clip is left out
    // as well.
    k.Number(v.x - polygon[0].x);
    k.Number(v.y - polygon[0].y);
  }
}

}  // namespace

void FrameRecord::Begin(const PixelTarget& target, std::uint32_t background) {
  target_ = target;
  background_ = background;
  commands_.clear();
  corners_.clear();
}

void FrameRecord::Add(RasterCommand c, std::span<const Vec2> polygon) {
  // The bounds are the pixels common to the outline, the clip and the target. The test comes
  // before anything is stored, so a dropped shape leaves no corners behind.
  c.bounds = Intersect(Intersect(PolygonBounds(polygon), c.clip), BoxOf(target_));
  if (c.bounds.Empty() || polygon.size() < 3 || polygon.size() > kMaxCorners) return;
  // An index, not a pointer, because the corner list may move as it grows. After one rectangle, a
  // triangle gets first_corner 4 and corners 3.
  c.first_corner = static_cast<std::uint32_t>(corners_.size());
  c.corners = static_cast<std::uint32_t>(polygon.size());
  c.upright = UprightPixels(polygon);
  corners_.insert(corners_.end(), polygon.begin(), polygon.end());
  commands_.push_back(c);
}

void FrameRecord::Fill(const FillShape& shape) {
  RasterCommand c;
  c.kind = RasterCommand::Kind::Fill;
  c.blend = shape.blend;
  c.clip = shape.clip;
  c.colour = shape.colour;
  KeyMix k, outline;
  MixCommon(k, c, shape.polygon);
  // The colour goes into both keys, so a recoloured shape matches neither its old key nor its old
  // shape key.
  k.Word(c.colour);
  c.key = k.Value();
  MixOutline(outline, c, shape.polygon);
  outline.Word(c.colour);
  c.shape_key = outline.Value();
  Add(c, shape.polygon);
}

void FrameRecord::Image(const ImageShape& shape) {
  RasterCommand c;
  c.kind = RasterCommand::Kind::Image;
  c.blend = shape.blend;
  c.clip = shape.clip;
  c.image = &shape.image;
  c.image_serial = shape.image.Serial();
  c.map = shape.map;
  c.tint = shape.tint;
  KeyMix k, outline;
  MixCommon(k, c, shape.polygon);
  MixOutline(outline, c, shape.polygon);
  const platform::Affine& a = c.map.to_texel;
  const std::uint64_t tint = (std::uint64_t(c.tint.r) << 24) | (std::uint64_t(c.tint.g) << 16) |
                             (std::uint64_t(c.tint.b) << 8) | c.tint.a;
  for (KeyMix* m : {&k, &outline}) {
    // The serial is hashed rather than the address, which a later image could reuse.
    m->Word(shape.image.Serial());
    for (double v : {a.a, a.b, a.c, a.d}) m->Number(v);
    m->Box({c.map.u0, c.map.v0, c.map.u1, c.map.v1});
    m->Word(tint);
  }
  // The translation changes when picture and corners move together, so it belongs to the full key
  // alone.
  for (double v : {a.tx, a.ty}) k.Number(v);
  c.key = k.Value();
  c.shape_key = outline.Value();
  Add(c, shape.polygon);
}

void FrameRecord::Run(const PixelTarget& target, const RasterCommand& c,
                      const PixelBox& only) const {
  const std::span<const Vec2> polygon(corners_.data() + c.first_corner, c.corners);
  const DrawArea area{c.clip, only};
  if (c.kind == RasterCommand::Kind::Fill)
    return FillPolygon(target, area, polygon, c.colour, c.blend);
  if (c.image) DrawImagePolygon(target, area, polygon, *c.image, c.map, c.tint, c.blend);
}

PixelBox FrameRecord::OpaqueGround() const {
  if (commands_.empty()) return {};
  const RasterCommand& c = commands_.front();
  // Replace counts as opaque whatever the alpha. Over needs full alpha: 0xFF102030 >> 24 is 255,
  // while 0x80102030 gives 128 and fails.
  const bool opaque =
      c.blend == Blend::Replace || (c.blend == Blend::Over && (c.colour >> 24) == 255);
  if (c.kind != RasterCommand::Kind::Fill || !opaque) return {};
  if (!c.upright) return {};
  return Intersect(Intersect(*c.upright, c.clip), BoxOf(target_));
}

void FrameRecord::Draw(const PixelTarget& target, const PixelBox& only) const {
  const PixelBox area = Intersect(only, BoxOf(target));
  if (area.Empty()) return;
  // Under an opaque ground only the edges around it need the background.
  const PixelBox ground = Intersect(OpaqueGround(), area);
  if (ground.Empty()) {
    ClearBox(target, area, background_);
  } else {
    // Four strips frame the ground without overlapping it. For area {0,0,100,100} and ground
    // {10,20,90,80} they are {0,0,100,20}, {0,80,100,100}, {0,20,10,80} and {90,20,100,80}.
    ClearBox(target, {area.x0, area.y0, area.x1, ground.y0}, background_);
    ClearBox(target, {area.x0, ground.y1, area.x1, area.y1}, background_);
    ClearBox(target, {area.x0, ground.y0, ground.x0, ground.y1}, background_);
    ClearBox(target, {ground.x1, ground.y0, area.x1, ground.y1}, background_);
  }
  for (const RasterCommand& c : commands_)
    if (!Intersect(c.bounds, area).Empty()) Run(target, c, area);
}

}  // namespace presenter
