#pragma once
// Draws the platform's scene graph in depth order: each object at its world
// transform, with its alpha (times its ancestors'), colour, crop rectangle
// (which cuts its whole subtree) and visibility; from its image when its
// resource file exists, else as a placeholder.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/platform.h"
#include "presenter/canvas.h"
#include "presenter/placeholders.h"
#include "presenter/text_renderer.h"
#include "presenter/texture_cache.h"

namespace presenter {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, platform::Platform& platform);

  // Clears the current target to the background and draws the scene over a
  // layout of w x h.
  void Draw(int w, int h);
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
  void DrawObject(const Placed& p);
  void DrawText(const Placed& p);
  std::string TextOf(const platform::Object& o) const;

  platform::Platform& platform_;
  Canvas canvas_;
  TextureCache textures_;
  TextRenderer text_;
  DrawContext ctx_;
  std::vector<Frame> stack_;
  std::size_t drawn_ = 0;
};

}  // namespace presenter
