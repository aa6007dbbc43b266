#pragma once
// Drawing primitives in layout coordinates: rectangles of an object's local
// frame carried through its world transform, so turned and scaled objects
// draw as they are, cut to the current clip region.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "presenter/clip_polygon.h"
#include "presenter/solid_fills.h"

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
  explicit Canvas(SDL_Renderer* renderer) : renderer_(renderer), solids_(renderer) {}

  SDL_Renderer* Renderer() const { return renderer_; }

  // The drawn area; far-away shapes are cut to it before they reach SDL.
  void SetBounds(int w, int h);

  // The region drawing is cut to, in layout coordinates; none for all.
  // Shared, so objects under one crop pass the same region along.
  using SharedRegion = std::shared_ptr<const ConvexRegion>;
  void SetClip(SharedRegion region);
  const SharedRegion& Clip() const { return clip_; }
  // False when nothing drawn inside the rectangle, or to the right of or
  // below its top-left corner (where labels go), can be seen.
  bool MayShow(const platform::Affine& world, const platform::Rect& local) const;

  void Fill(const platform::Affine& world, const platform::Rect& local, Rgba colour,
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // An outline `px` layout pixels thick, inside the rectangle.
  void Frame(const platform::Affine& world, const platform::Rect& local, Rgba colour, double px);
  // The part `uv` (0..1 of the texture) drawn over the rectangle.
  void Image(const platform::Affine& world, const platform::Rect& local, SDL_Texture* texture,
             const platform::Rect& uv, Rgba colour, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

 private:
  void Draw(const platform::Affine& world, const platform::Rect& local, const platform::Rect& uv,
            SDL_Texture* texture, Rgba colour);

  bool InSafeRange() const;
  // Upright rectangles go through SDL's rectangle fill and blit, much
  // faster than triangles; false when the shape needs the general path.
  bool DrawUpright(const platform::Affine& world, const platform::Rect& local,
                   const platform::Rect& uv, SDL_Texture* texture, Rgba colour);
  // The visible part of an upright rectangle on screen (empty when none);
  // nothing when the shape is turned or the clip is not upright.
  std::optional<platform::Rect> UprightShown(const platform::Affine& world,
                                             const platform::Rect& local) const;
  bool FillSolid(const platform::Affine& world, const platform::Rect& local, Rgba colour);
  // Outlines as one-pixel lines, a fraction of the cost of thin rectangles;
  // false when the clip needs the general path.
  bool FrameWithLines(const platform::Affine& world, const platform::Rect& local, Rgba colour,
                      double px);

  SDL_Renderer* renderer_;
  SolidFills solids_;
  double bounds_w_ = 1366;
  double bounds_h_ = 768;
  ConvexRegion bounds_ = {{0, 0}, {1366, 0}, {1366, 768}, {0, 768}};
  SharedRegion clip_;
  // The clip region when it is an upright rectangle.
  std::optional<platform::Rect> clip_rect_;
  // The box around the clip region.
  std::optional<platform::Rect> clip_box_;
  ClipPolygon scratch_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace presenter
