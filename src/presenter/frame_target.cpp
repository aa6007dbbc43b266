/*
 * Keeps one 32-bit surface for the frame, reused until the size changes.
 */
#include "presenter/frame_target.h"

#include <fmt/format.h>

namespace presenter {

SDL_Surface* FrameTarget::Ensure(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  if (surface_ && surface_->w == w && surface_->h == h) return surface_.get();
  // Replacing the surface makes pixel pointers taken earlier stale.
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) log_.Write(fmt::format("presenter: no frame surface: {}", SDL_GetError()));
  return surface_.get();
}

PixelTarget FrameTarget::Pixels() const {
  // Pitch is in bytes but the target counts 32-bit words: 5120 becomes 1280.
  if (!surface_ || !surface_->pixels || surface_->pitch % 4 != 0) return {};
  return {static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
          surface_->pitch / 4};
}

}  // namespace presenter
