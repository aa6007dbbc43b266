#include "presenter/frame_target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace presenter {

bool FrameTarget::Ensure(int w, int h) {
  if (texture_ && w == w_ && h == h_) return true;
  if (failed_) return false;
  texture_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture_) {
    failed_ = true;
    log_.Write(
        fmt::format("presenter: no frame texture ({}); gamma is not applied", SDL_GetError()));
    return false;
  }
  w_ = w;
  h_ = h;
  return true;
}

void FrameTarget::Render(int w, int h, double gamma, const std::function<void()>& draw) {
  if (w <= 0 || h <= 0) return;
  if (!Ensure(w, h) || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    draw();
    return;
  }
  draw();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the letterbox bars
  CopyWithGamma(std::isfinite(gamma) ? gamma : 1.0);
}

void FrameTarget::CopyWithGamma(double gamma) {
  SDL_Texture* t = texture_.get();
  // A colour modulation multiplies by at most 1; the rest of a brightening
  // is the same picture added once more, scaled by the remainder.
  const double base = std::clamp(gamma, 0.0, 1.0);
  const auto mod = static_cast<Uint8>(std::lround(base * 255.0));
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(t, mod, mod, mod);
  SDL_RenderCopy(renderer_, t, nullptr, nullptr);
  if (gamma > 1.0) {
    const auto extra = static_cast<Uint8>(std::lround(std::min(gamma - 1.0, 1.0) * 255.0));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(t, extra, extra, extra);
    SDL_RenderCopy(renderer_, t, nullptr, nullptr);
  }
  SDL_SetTextureColorMod(t, 255, 255, 255);
}

}  // namespace presenter
