#pragma once
// Draws the platform's scene graph in depth order: each object at its world
// transform, with its alpha (times its ancestors'), colour, crop rectangle
// (which cuts its whole subtree) and visibility; from its image when its
// resource file exists, else as a placeholder.
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "presenter/canvas.h"
#include "presenter/image_cache.h"
#include "presenter/placeholders.h"
#include "presenter/text_renderer.h"

namespace presenter {

class SceneRenderer {
 public:
  explicit SceneRenderer(platform::Platform& platform);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the pixels to the background and draws the scene over them, the
  // layout being their size; then multiplies the colours by `gamma`.
  void Draw(const PixelTarget& target, double gamma = 1.0);
  // Objects drawn by the last Draw.
  std::size_t DrawnCount() const { return drawn_; }

 private:
  struct Frame {
    const platform::Object* object = nullptr;
    platform::Affine world;
    double alpha = 1.0;
    Canvas::SharedRegion clip;
  };

  bool Enter(const platform::Object& o);
  // The platform's request: only images some object of the scene names stay.
  void ReleaseUnusedImages();
  void DrawObject(const Placed& p);
  void DrawText(const Placed& p);
  std::string TextOf(const platform::Object& o) const;

  platform::Platform& platform_;
  Canvas canvas_;
  ImageCache images_;
  TextRenderer text_;
  DrawContext ctx_;
  std::vector<Frame> stack_;
  std::size_t drawn_ = 0;
  platform::SubscriptionId release_ = platform::kNoSubscription;
};

}  // namespace presenter
