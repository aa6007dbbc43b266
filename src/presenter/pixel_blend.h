#pragma once
// 8-bit blending of ARGB words, two channels per multiply: the red and blue
// bytes share one 32-bit word, alpha and green another. Every division by
// 255 rounds to nearest, so 255 stays 255 and an opaque frame stays opaque.
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace presenter {

// Each of the four channels times k / 255, rounded.
inline std::uint32_t ScalePixel(std::uint32_t p, std::uint32_t k) {
  std::uint32_t rb = (p & 0x00FF00FFu) * k + 0x00800080u;
  std::uint32_t ag = ((p >> 8) & 0x00FF00FFu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

inline std::uint32_t Div255(std::uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// A straight-alpha ARGB word, its alpha times `alpha` / 255, premultiplied.
inline std::uint32_t Premultiply(std::uint32_t straight, std::uint32_t alpha) {
  const std::uint32_t a = Div255((straight >> 24) * alpha);
  return (ScalePixel(straight, a) & 0x00FFFFFFu) | (a << 24);
}

// A premultiplied pixel over the frame.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  return src + ScalePixel(dst, 255u - (src >> 24));
}

// One premultiplied colour over a run of pixels, as Over gives it for each;
// `keep` is 255 minus the colour's alpha. Four pixels at a time where the
// processor has the 16-bit lanes for it: translucent fills are most of a
// frame's drawing.
inline void OverRun(std::uint32_t* pixels, int count, std::uint32_t colour, std::uint32_t keep) {
  int i = 0;
#ifdef __SSE2__
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i zero = _mm_setzero_si128();
  // Each channel c becomes (v + (v >> 8)) >> 8 with v = c * keep + 128, as
  // ScalePixel has it, and the colour is added word by word as there.
  const auto scale = [&](__m128i channels) {
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(channels, k), half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    void* at = pixels + i;
    const __m128i p = _mm_loadu_si128(static_cast<const __m128i*>(at));
    const __m128i lo = scale(_mm_unpacklo_epi8(p, zero));
    const __m128i hi = scale(_mm_unpackhi_epi8(p, zero));
    _mm_storeu_si128(static_cast<__m128i*>(at), _mm_add_epi32(_mm_packus_epi16(lo, hi), c));
  }
#endif
  for (; i < count; ++i) pixels[i] = colour + ScalePixel(pixels[i], keep);
}

// A premultiplied pixel's colour added to the frame's, clamped at white; the
// frame keeps its alpha.
inline std::uint32_t AddColour(std::uint32_t src, std::uint32_t dst) {
  std::uint32_t out = dst & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sum = ((src >> shift) & 0xFFu) + ((dst >> shift) & 0xFFu);
    out |= (sum > 255u ? 255u : sum) << shift;
  }
  return out;
}

// The red, green and blue of a premultiplied pixel times m / 255 each.
inline std::uint32_t TintPixel(std::uint32_t p, std::uint32_t mr, std::uint32_t mg,
                               std::uint32_t mb) {
  return (p & 0xFF000000u) | (Div255(((p >> 16) & 0xFFu) * mr) << 16) |
         (Div255(((p >> 8) & 0xFFu) * mg) << 8) | Div255((p & 0xFFu) * mb);
}

}  // namespace presenter
