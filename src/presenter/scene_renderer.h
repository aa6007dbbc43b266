#pragma once
// Draws the platform's scene graph in depth order: each object at its world
// transform, with its alpha (times its ancestors'), colour, crop rectangle
// (which cuts its whole subtree) and visibility; from its image when its
// resource file exists, else as a placeholder. Placeholders carry their
// names when the player can act on them, and the one under the pointer
// shows its name over everything.
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "presenter/canvas.h"
#include "presenter/image_cache.h"
#include "presenter/label_places.h"
#include "presenter/placeholders.h"
#include "presenter/retained_frame.h"
#include "presenter/shown_words.h"
#include "presenter/text_renderer.h"

namespace presenter {

struct FrameOptions {
  // The finished frame's colours are multiplied by it.
  double gamma = 1.0;
  // Where the pointer is, in layout coordinates, when there is one.
  std::optional<platform::Vec2> pointer;
};

class SceneRenderer {
 public:
  explicit SceneRenderer(platform::Platform& platform);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the scene over the background, the layout being the pixels'
  // size. The pixels are taken to hold the last frame this renderer drew
  // into them: only what changed since is drawn again.
  void Draw(const PixelTarget& target, const FrameOptions& options = {});
  // The boxes the last Draw drew again.
  const std::vector<PixelBox>& RedrawnBoxes() const { return retained_.DrawnBoxes(); }
  // How far the last frame moved the kept pixels before drawing them again.
  PixelShift MovedBy() const { return retained_.Shift(); }
  // Objects drawn by the last Draw.
  std::size_t DrawnCount() const { return drawn_; }
  // Whether the last Draw left every pixel as the frame before had it.
  bool FrameUnchanged() const { return unchanged_; }
  // What the last Draw asked of the pixel backend, and the words it wrote.
  const FrameRecord& Record() const { return record_; }
  const ShownWords& Words() const { return words_; }
  const ShownShapes& Shapes() const { return shapes_; }

 private:
  struct Frame {
    const platform::Object* object = nullptr;
    platform::Affine world;
    double alpha = 1.0;
    Canvas::SharedRegion clip;
  };

  // The topmost drawn shape under the pointer so far; an image's look is
  // None, for it has no label.
  struct Hovered {
    const platform::Object* object = nullptr;
    platform::Affine world;
    platform::Rect local;
    double alpha = 1.0;
    double parent_alpha = 1.0;
    Look look = Look::None;
  };

  bool Enter(const platform::Object& o);
  // The platform's request: only images some object of the scene names stay.
  void ReleaseUnusedImages();
  void DrawObject(const Placed& p);
  void DrawPlaceholder(const Placed& p, Look look);
  // The placeholder's name or caption, where it covers no text and no
  // other label.
  void DrawPlaceholderLabel(const Placed& p, Look look);
  // The boxes of the texts this frame draws, before any label is placed.
  void CollectTexts();
  // Takes the shape as the hovered one when the pointer is on `area` of it.
  void TrackHover(const Placed& p, const platform::Rect& area, Look look);
  void DrawHoverLabel();
  // Before a close-up shown inside a room: that room, as drawn so far, is
  // darkened.
  void DimRoomUnder(const Frame& zone);
  void DrawText(const Placed& p);
  std::string TextOf(const platform::Object& o) const;

  platform::Platform& platform_;
  Canvas canvas_;
  ImageCache images_;
  TextRenderer text_;
  DrawContext ctx_;
  FrameRecord record_;
  RetainedFrame retained_;
  std::vector<Frame> stack_;
  std::optional<platform::Vec2> pointer_;
  std::optional<Hovered> hovered_;
  LabelPlaces places_;
  // What the frame's shapes lay down so far, for the texts drawn on them;
  // art is of no known colour.
  struct Ground {
    platform::Rect box;
    std::optional<Rgba> colour;
  };
  void LayGround(const platform::Rect& box, std::optional<Rgba> colour);
  std::optional<Rgba> GroundUnder(const platform::Rect& box) const;
  std::vector<Ground> grounds_;
  ShownWords words_;
  ShownShapes shapes_;
  std::size_t order_ = 0;  // of the object being drawn, in drawing order
  std::size_t drawn_ = 0;
  bool unchanged_ = false;
  platform::SubscriptionId release_ = platform::kNoSubscription;
};

}  // namespace presenter
