#pragma once
// Pictures as the pixel backend reads them: 32-bit ARGB words with the
// colour already multiplied by the alpha, so laying one over the frame is a
// multiply and an add per pixel.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace presenter {

class PixelImage {
 public:
  PixelImage() = default;
  // Premultiplied ARGB words, w * h of them row by row; empty when they do
  // not match the size.
  PixelImage(int w, int h, std::vector<std::uint32_t> pixels);
  // Any SDL surface with its alpha scaled by `alpha`; empty when it cannot
  // be read.
  static PixelImage FromSurface(SDL_Surface* surface, std::uint8_t alpha = 255);

  bool Empty() const { return pixels_.empty(); }
  int w() const { return w_; }
  int h() const { return h_; }
  // Every pixel fully opaque: it may be copied rather than blended.
  bool Opaque() const { return opaque_; }
  // Names these pixels: two images of one serial hold the same pixels, so a
  // frame drawn from them again comes out the same.
  std::uint64_t Serial() const { return serial_; }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * w_;
  }

 private:
  int w_ = 0;
  int h_ = 0;
  bool opaque_ = false;
  std::uint64_t serial_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace presenter
