#pragma once
// The one drawing interface of the presenter: rectangles of an object's
// local frame carried through its world transform, so turned and scaled
// objects draw as they are, cut to the current clip region, straight into
// the frame's pixels.
#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "presenter/clip_polygon.h"
#include "presenter/frame_record.h"
#include "presenter/pixel_image.h"
#include "presenter/pixel_raster.h"

namespace presenter {

// Colour and opacity, each 0..1.
struct Rgba {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;
};

Rgba WithAlpha(Rgba c, double alpha);

class Canvas {
 public:
  // The pixels drawn into; the drawn area is their size. Drawing is no
  // longer cut to a clip region.
  void SetTarget(const PixelTarget& target);
  const PixelTarget& Target() const { return target_; }
  // While given one, drawing goes into the record rather than the pixels,
  // and Clear starts the record over.
  void RecordInto(FrameRecord* record) { record_ = record; }

  // The region drawing is cut to, in layout coordinates; none for all.
  // Shared, so objects under one crop pass the same region along.
  using SharedRegion = std::shared_ptr<const ConvexRegion>;
  void SetClip(SharedRegion region);
  const SharedRegion& Clip() const { return clip_; }
  // False when nothing drawn inside the rectangle, or to the right of or
  // below its top-left corner (where labels go), can be seen.
  bool MayShow(const platform::Affine& world, const platform::Rect& local) const;

  void Clear(Rgba colour);
  void Fill(const platform::Affine& world, const platform::Rect& local, Rgba colour,
            Blend blend = Blend::Over);
  // An outline `px` layout pixels thick (whole pixels, 1 to 8), inside the
  // rectangle.
  void Frame(const platform::Affine& world, const platform::Rect& local, Rgba colour, double px);
  // The part `uv` (0..1 of the image) drawn over the rectangle, its colours
  // and alpha multiplied by `colour`.
  void Image(const platform::Affine& world, const platform::Rect& local, const PixelImage& image,
             const platform::Rect& uv, Rgba colour, Blend blend = Blend::Over);
  // The finished frame's colours multiplied by `gamma`.
  void MultiplyColours(double gamma);

 private:
  // The rectangle's corners on screen, cut to the clip region, into
  // corners_; false when nothing of it can show.
  bool Shape(const platform::Affine& world, const platform::Rect& local);
  // Takes the region and works out what it lets through.
  void Reclip(SharedRegion region);

  PixelTarget target_;
  FrameRecord* record_ = nullptr;
  PixelBox bounds_;
  ConvexRegion bounds_region_;
  SharedRegion clip_;
  // Pixels inside the clip region's box (all of the target without one).
  PixelBox clip_pixels_;
  // Whether the clip region is exactly its box, so no polygon need be cut.
  bool clip_is_box_ = true;
  std::optional<platform::Rect> clip_box_;
  ClipPolygon scratch_;
  std::vector<platform::Vec2> corners_;
};

}  // namespace presenter
