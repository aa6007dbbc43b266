#include "presenter/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/release_notices.h"
#include "presenter/image_drawing.h"
#include "presenter/placeholder_captions.h"
#include "presenter/placeholder_labels.h"
#include "presenter/placeholder_look.h"

namespace presenter {
namespace {

using platform::Affine;
using platform::Num;
using platform::Object;
using platform::Rect;
using platform::Str;

Affine LocalTransform(const Object& o) {
  if (o.Get(Num::ang) == 0.0)
    return {o.Get(Num::scale_x), 0.0, o.Get(Num::pos_x), 0.0, o.Get(Num::scale_y),
            o.Get(Num::pos_y)};
  return Affine::Local(o.Get(Num::pos_x), o.Get(Num::pos_y), o.Get(Num::ang), o.Get(Num::scale_x),
                       o.Get(Num::scale_y));
}

// A frame laid out at run time has its vertices and input rectangle, but no
// size of its own.
bool LaidOutFrame(const platform::SceneGraph& scene, const Object& o) {
  if (o.Kind() != platform::ObjectKind::Grd || !o.Flag(Num::inputrect_init)) return false;
  const Rect bounds = scene.LocalBounds(o);
  return !(bounds.w > 0 && bounds.h > 0);
}

// A use place's reaction, "anm_<item>_<part>_hh", is a glow over the place:
// drawn as its outline, so the place and its name show through.
bool IsUseGlow(const Object& o) {
  return o.Kind() == platform::ObjectKind::Anim && o.Name().ends_with("_hh");
}

// A frame laid out to the text beside it is a box (a message, a question)
// and hides what lies under it; one without a text frames something else
// (a close-up, a picture) and lets it show through, as its art would.
bool FramesSomethingElse(const Object& o) {
  const Object* parent = o.Parent();
  if (!parent) return true;
  for (const Object* sibling : parent->Children())
    if (sibling->Kind() == platform::ObjectKind::Txt) return false;
  return true;
}

// Such a frame is drawn over its input rectangle.
Rect DrawnArea(const platform::SceneGraph& scene, const Object& o) {
  return LaidOutFrame(scene, o) ? scene.InputRect(o) : scene.LocalBounds(o);
}

double Unit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

ConvexRegion CropRegion(const Object& o, const Affine& world) {
  const double x = o.Get(Num::croprect_x), y = o.Get(Num::croprect_y);
  const double w = o.Get(Num::croprect_w), h = o.Get(Num::croprect_h);
  return {world.Apply({x, y}), world.Apply({x + w, y}), world.Apply({x + w, y + h}),
          world.Apply({x, y + h})};
}

bool NeedsSize(Look look) {
  return look != Look::Room && look != Look::Particles && look != Look::TextField;
}

bool CanHaveImage(Look look) {
  return look != Look::Text && look != Look::TextField && look != Look::Particles &&
         look != Look::None;
}

// Whether the look is drawn as a shape that hides what lies under it from
// the pointer's label; texts and particles let it through.
bool HasBody(Look look) {
  return look != Look::Text && look != Look::Particles && look != Look::None;
}

// Whether anything of the shape is drawn: input areas and gates stay
// findable when see-through.
bool Shows(const Placed& p, Look look) {
  return p.alpha > 0.0 || look == Look::InputArea || look == Look::Gate;
}

// How far a label moves down its shape, and how often, to find a free place.
constexpr double kLabelLine = 16.0;
constexpr int kLabelTries = 4;

// A click area over the whole field (a shield, a "click anywhere") names
// nothing the player could look for.
bool CoversScreen(const Placed& p, Look look) {
  if (look == Look::Room || look == Look::Zone || !p.object.Flag(Num::input)) return false;
  const Rect r = p.world.Bounds(p.local);
  return r.w >= kFieldRect.w && r.h >= kFieldRect.h;
}

// The close-up the object stands in: its frame is drawn over its edges.
const Object* CloseUpOf(const Object& o) {
  for (const Object* up = o.Parent(); up; up = up->Parent())
    if (LookOf(*up) == Look::Zone) return up;
  return nullptr;
}

// Whether the shape hides what was drawn under it.
bool Opaque(const Placed& p, Look look) {
  if (look == Look::Text || look == Look::Particles || look == Look::Group ||
      look == Look::TextField || look == Look::None)
    return false;
  return !p.frame_only && p.alpha >= 1.0 && PaletteOf(look).fill.a >= 1.0;
}

// An item's count ("2/4") stands in its lower part: the item's name keeps
// above it rather than be crowded out.
void KeepAboveCount(const platform::SceneGraph& scene, const Object& item, const Placed& p,
                    LabelSpec& label) {
  const Rect bounds = p.world.Bounds(label.area);
  if (!(bounds.h > 0)) return;
  for (const Object* child : item.Children()) {
    if (child->Kind() != platform::ObjectKind::Txt || !child->Flag(Num::visible)) continue;
    const Rect count = scene.DrawnBounds(*child);
    if (!(count.y > bounds.y) || !(count.y < bounds.y + bounds.h)) continue;
    label.area.h = std::min(label.area.h, (count.y - bounds.y) * label.area.h / bounds.h);
  }
}

}  // namespace

SceneRenderer::SceneRenderer(platform::Platform& platform)
    : platform_(platform),
      images_(platform.AssetsRoot(), platform.log()),
      text_(platform.text(), platform.log()),
      ctx_{canvas_, text_, platform} {
  release_ = platform_.bus().Subscribe(
      std::string(platform::notices::kReleaseUnused),
      [this](const platform::Value&) { ReleaseUnusedImages(); }, platform::kPlatformOwner);
}

SceneRenderer::~SceneRenderer() { platform_.bus().Unsubscribe(release_); }

void SceneRenderer::ReleaseUnusedImages() {
  std::unordered_set<std::string> used;
  platform_.scene().VisitDrawOrder([&used](const Object& o) {
    if (!o.Get(Str::res).empty()) used.insert(o.Get(Str::res));
    return true;
  });
  images_.DropUnused(used);
}

void SceneRenderer::Draw(const PixelTarget& target, const FrameOptions& options) {
  canvas_.SetTarget(target);
  canvas_.RecordInto(&record_);
  canvas_.Clear(kBackground);
  images_.Trim();
  stack_.clear();
  drawn_ = 0;
  pointer_ = options.pointer;
  hovered_.reset();
  words_.clear();
  shapes_.clear();
  CollectTexts();
  order_ = 0;
  grounds_.clear();
  platform_.scene().VisitDrawOrder([this](const Object& o) { return Enter(o); });
  DrawHoverLabel();
  canvas_.SetClip(nullptr);
  canvas_.RecordInto(nullptr);
  retained_.Draw(record_, target);
  unchanged_ =
      retained_.DrawnBoxes().empty() && retained_.Shift() == PixelShift{} && options.gamma == 1.0;
  // The pixels then no longer hold the frame as recorded.
  if (options.gamma != 1.0) retained_.Forget();
  canvas_.MultiplyColours(options.gamma);
  text_.EndFrame();
}

void SceneRenderer::CollectTexts() {
  places_.Begin();
  std::size_t order = 0;
  const platform::SceneGraph& scene = platform_.scene();
  scene.VisitDrawOrder([&](const Object& o) {
    if (!o.Flag(Num::visible)) return false;
    ++order;
    if (!(Unit(o.Get(Num::alp)) > 0.0)) return false;
    const platform::ObjectKind kind = o.Kind();
    if ((kind == platform::ObjectKind::Txt || kind == platform::ObjectKind::Ted) &&
        !TextOf(o).empty())
      places_.AddText(scene.DrawnBounds(o), order);
    return true;
  });
}

bool SceneRenderer::Enter(const Object& o) {
  if (!o.Flag(Num::visible)) return false;
  ++order_;
  while (!stack_.empty() && stack_.back().object != o.Parent()) stack_.pop_back();
  const Frame* parent = stack_.empty() ? nullptr : &stack_.back();
  Frame frame;
  frame.object = &o;
  frame.world = parent ? parent->world * LocalTransform(o) : LocalTransform(o);
  const double parent_alpha = parent ? parent->alpha : 1.0;
  frame.alpha = parent_alpha * Unit(o.Get(Num::alp));
  if (parent) frame.clip = parent->clip;
  if (o.Flag(Num::croprect_init)) {
    const ConvexRegion crop = CropRegion(o, frame.world);
    frame.clip = std::make_shared<const ConvexRegion>(
        frame.clip ? IntersectRegions(*frame.clip, crop) : crop);
    if (frame.clip->empty()) return false;  // cropped away, children and all
  }
  if (IsZoneName(o.Name()) && frame.alpha > 0.0) DimRoomUnder(frame);
  canvas_.SetClip(frame.clip);
  const bool laid_out = LaidOutFrame(platform_.scene(), o);
  DrawObject({o, frame.world, DrawnArea(platform_.scene(), o), frame.alpha, parent_alpha,
              (laid_out && FramesSomethingElse(o)) || IsUseGlow(o)});
  // A fully transparent object hides its subtree.
  if (frame.alpha <= 0.0) return false;
  stack_.push_back(std::move(frame));
  return true;
}

void SceneRenderer::DrawObject(const Placed& p) {
  const Look look = LookOf(p.object);
  if (look == Look::None || p.parent_alpha <= 0.0) return;
  const bool sized = p.local.w > 0 && p.local.h > 0;
  if (CanHaveImage(look)) {
    if (const PixelImage* image = images_.Find(p.object.Get(Str::res))) {
      ++drawn_;
      if (p.alpha > 0.0) TrackHover(p, p.local, Look::None);
      if (p.alpha >= 1.0) LayGround(p.world.Bounds(p.local), std::nullopt);
      return look == Look::Grid ? DrawNineSlice(ctx_, p, *image) : DrawImage(ctx_, p, *image);
    }
  }
  if (NeedsSize(look) && !sized) return;
  // What a crop or the screen edge hides costs nothing further.
  if (sized && look != Look::Particles && !canvas_.MayShow(p.world, p.local)) return;
  ++drawn_;
  DrawPlaceholder(p, look);
  if (Opaque(p, look)) {
    const Rect box = p.world.Bounds(ShapeArea(p, look));
    places_.Cover(box, order_);
    LayGround(box, Tinted(p.object, PaletteOf(look).fill));
    shapes_.push_back({.object = p.object.Name(), .box = box, .order = order_});
  }
  if (!HasBody(look) || !Shows(p, look) || CoversScreen(p, look)) return;
  DrawPlaceholderLabel(p, look);
  // A group's outline only marks out its children; the pointer is on them.
  if (look != Look::Group) TrackHover(p, ShapeArea(p, look), look);
}

void SceneRenderer::DrawPlaceholderLabel(const Placed& p, Look look) {
  const std::optional<std::string> caption = CaptionOf(platform_.strings(), p.object);
  if (!AlwaysNamed(p.object) && !caption) return;
  // An empty caption: what lies on the shape (a bar's items) says what it is.
  if (caption && (caption->empty() ||
                  CaptionShownAbove(platform_.scene(), platform_.strings(), p.object, *caption)))
    return;
  std::optional<LabelSpec> label = LabelOf(ctx_, p, look, LabelName::Short);
  if (!label) return;
  const Object* item = ShownItem(p.object);
  if (item) KeepAboveCount(platform_.scene(), *item, p, *label);
  if (const Object* zone = CloseUpOf(p.object))
    KeepLabelInside(p, platform_.scene().DrawnBounds(*zone), *label);
  // Where the top of the shape is taken (a title over a picture), lower
  // down in it, a line at a time.
  const Rect bounds = p.world.Bounds(label->area);
  // A shape with a caption of its own says what it is; an item's count is
  // no name of it.
  if (!item && places_.HoldsText(bounds)) return;
  const double line = bounds.h > 0 ? kLabelLine * label->area.h / bounds.h : 0.0;
  for (int tries = 0; tries < kLabelTries && label->area.h >= line; ++tries) {
    const Rect box = LabelBox(ctx_, p, *label);
    if (places_.Free(box)) {
      DrawLabel(ctx_, p, *label);
      places_.TakeLabel(box);
      words_.push_back({.text = label->text,
                        .box = box,
                        .kind = ShownWord::Kind::Label,
                        .object = p.object.Name(),
                        .shape = p.world.Bounds(p.local),
                        .order = order_,
                        .ink = {}});
      return;
    }
    label->area.y += line;
    label->area.h -= line;
  }
}

void SceneRenderer::DrawPlaceholder(const Placed& p, Look look) {
  switch (look) {
    case Look::Room:
      return DrawRoom(ctx_, p);
    case Look::Zone:
      return DrawZone(ctx_, p);
    case Look::Sprite:
      return DrawSprite(ctx_, p);
    case Look::InputArea:
      return DrawInputArea(ctx_, p);
    case Look::Gate:
      return DrawGate(ctx_, p);
    case Look::Group:
      return DrawGroup(ctx_, p);
    case Look::Animation:
      return DrawAnimation(ctx_, p);
    case Look::Video:
      return DrawVideo(ctx_, p);
    case Look::Particles:
      return DrawParticles(ctx_, p);
    case Look::Grid:
      return DrawGrid(ctx_, p);
    case Look::TextField:
      DrawTextField(ctx_, p);
      return DrawText(p);
    case Look::Text:
      return DrawText(p);
    case Look::None:
      return;
  }
}

void SceneRenderer::TrackHover(const Placed& p, const Rect& area, Look look) {
  if (!pointer_ || !(area.w > 0 && area.h > 0)) return;
  const platform::Vec2 at = p.world.Inverse().Apply(*pointer_);
  if (!area.Contains(at)) return;
  // What a crop hides is not under the pointer.
  const Canvas::SharedRegion& clip = canvas_.Clip();
  if (clip && !RegionContains(*clip, *pointer_)) return;
  hovered_ = Hovered{&p.object, p.world, p.local, p.alpha, p.parent_alpha, look};
}

// Last, so the name reads over whatever was drawn on the shape since.
void SceneRenderer::DrawHoverLabel() {
  if (!hovered_) return;
  const Placed p{*hovered_->object, hovered_->world, hovered_->local, hovered_->alpha,
                 hovered_->parent_alpha};
  if (const std::optional<LabelSpec> label = LabelOf(ctx_, p, hovered_->look, LabelName::Full))
    DrawWholeLabel(ctx_, p, *label);
}

void SceneRenderer::DimRoomUnder(const Frame& zone) {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (LookOf(*it->object) != Look::Room) continue;
    const Placed room{*it->object, it->world, platform_.scene().LocalBounds(*it->object)};
    canvas_.SetClip(it->clip);
    const Rect area = ShapeArea(room, Look::Room);
    DimUnderZone(ctx_, room.world, area, zone.alpha);
    places_.Veil(order_);
    const Rgba under = Tinted(room.object, PaletteOf(Look::Room).fill);
    const double kept = 1.0 - kZoneVeil.a * Unit(zone.alpha);
    LayGround(room.world.Bounds(area), Rgba{under.r * kept, under.g * kept, under.b * kept, 1.0});
    return;
  }
}

void SceneRenderer::LayGround(const Rect& box, std::optional<Rgba> colour) {
  grounds_.push_back({box, colour});
}

std::optional<Rgba> SceneRenderer::GroundUnder(const Rect& box) const {
  const platform::Vec2 middle = box.Center();
  for (auto it = grounds_.rbegin(); it != grounds_.rend(); ++it)
    if (it->box.Contains(middle)) return it->colour;
  return kBackground;
}

std::string SceneRenderer::TextOf(const Object& o) const {
  const std::string& id = o.Get(Str::text);
  if (o.Flag(Num::raw_text)) return id;
  const std::array<std::string, 5> params = {o.Get(Str::text_p1), o.Get(Str::text_p2),
                                             o.Get(Str::text_p3), o.Get(Str::text_p4),
                                             o.Get(Str::text_p5)};
  return platform_.strings().Text(id, params);
}

void SceneRenderer::DrawText(const Placed& p) {
  const Object& o = p.object;
  TextStyle style;
  style.font = o.Get(Str::font);
  style.size = o.Get(Num::font_size);
  style.align = static_cast<int>(o.Get(Num::align));
  style.outline = o.Get(Num::outline);
  style.colour = {Unit(o.Get(Num::font_color_r)) * Unit(o.Get(Num::color_r)),
                  Unit(o.Get(Num::font_color_g)) * Unit(o.Get(Num::color_g)),
                  Unit(o.Get(Num::font_color_b)) * Unit(o.Get(Num::color_b)), p.alpha};
  style.ground = GroundUnder(p.world.Bounds(p.local));
  const std::string text = TextOf(o);
  const platform::Rect ink = text_.Draw(canvas_, p.world, p.local, style, text);
  if (p.alpha > 0.0 && !text.empty())
    words_.push_back({.text = text,
                      .box = p.world.Bounds(p.local),
                      .kind = ShownWord::Kind::Text,
                      .object = o.Name(),
                      .shape = p.world.Bounds(p.local),
                      .order = order_,
                      .ink = ink.w > 0 ? p.world.Bounds(ink) : platform::Rect{}});
}

}  // namespace presenter
