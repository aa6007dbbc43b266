#pragma once
// The frame's pixels: a layout-sized ARGB surface the pixel backend draws
// into, saved as a picture headless or shown by the window.
#include <SDL.h>

#include "platform/log.h"
#include "presenter/pixel_raster.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class FrameTarget {
 public:
  explicit FrameTarget(platform::Log& log) : log_(log) {}

  // The surface, made anew when the size changes; null (and a trace line)
  // when it cannot be made.
  SDL_Surface* Ensure(int w, int h);
  SDL_Surface* Surface() const { return surface_.get(); }
  // The surface's pixels; none before Ensure succeeded.
  PixelTarget Pixels() const;

 private:
  platform::Log& log_;
  SurfacePtr surface_;
};

}  // namespace presenter
