#pragma once
// The frame is drawn into a layout-sized texture first, then onto the
// output; that last copy applies the gamma setting as a colour multiply
// (below 1 darkens, above 1 brightens, clamped at white).
#include <SDL.h>

#include <functional>

#include "platform/log.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class FrameTarget {
 public:
  FrameTarget(SDL_Renderer* renderer, platform::Log& log) : renderer_(renderer), log_(log) {}

  // Runs draw with the layout texture as the target, then copies it to the
  // renderer's own output with the gamma. Without texture targets the frame
  // is drawn straight to the output, without gamma.
  void Render(int w, int h, double gamma, const std::function<void()>& draw);

 private:
  bool Ensure(int w, int h);
  void CopyWithGamma(double gamma);

  SDL_Renderer* renderer_;
  platform::Log& log_;
  TexturePtr texture_;
  int w_ = 0;
  int h_ = 0;
  bool failed_ = false;
};

}  // namespace presenter
