/*
 * Builds premultiplied pictures and numbers them. FromSurface brings a surface to ARGB words,
 * multiplies colour by alpha and hands the result to the constructor, which checks the size, takes
 * the pixels over and notes whether all are opaque. A failure gives an empty image with serial 0.
 */
#include "presenter/pixel_image.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "presenter/pixel_blend.h"
#include "presenter/sdl_handles.h"

namespace presenter {
namespace {

// Far beyond any picture the game has; keeps w * h in range.
constexpr int kMaxSide = 16384;

// Counts from 1 and is atomic, so images built on different threads get different numbers and 0 is
// left for empty ones.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

PixelImage::PixelImage(int w, int h, std::vector<std::uint32_t> pixels) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
      pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    return;
  w_ = w;
  h_ = h;
  pixels_ = std::move(pixels);
  serial_ = NextSerial();
  opaque_ =
      std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

PixelImage PixelImage::FromSurface(SDL_Surface* surface, std::uint8_t alpha) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  SurfacePtr converted;
  SDL_Surface* argb = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
    argb = converted.get();
  }
  if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return {};
  const int w = argb->w, h = argb->h;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Rows are copied one by one because the pitch may exceed w * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) +
                      static_cast<std::ptrdiff_t>(y) * argb->pitch;
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * w;
    std::memcpy(out, row, static_cast<std::size_t>(w) * 4);
    // At alpha 255, 0x80FF0000 becomes 0x80800000.
    for (int x = 0; x < w; ++x) out[x] = Premultiply(out[x], alpha);
  }
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  return PixelImage(w, h, std::move(pixels));
}

}  // namespace presenter
