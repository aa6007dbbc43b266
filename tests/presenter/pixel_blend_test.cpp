#include "presenter/pixel_blend.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace presenter {
namespace {

// A run of translucent fill gives, pixel for pixel, what Over gives one
// pixel: for every alpha, over grounds of every channel value, for runs that
// end inside a four-pixel step or on one, and nothing past the run.
TEST(PixelBlendTest, ARunOfOneColourMatchesOverPixelByPixel) {
  constexpr std::uint32_t kGuard = 0xDEADBEEF;
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
    const std::uint32_t colour = Premultiply(0xFF3C9AE1u, alpha);
    for (int count = 0; count <= 11; ++count) {
      std::vector<std::uint32_t> run(static_cast<std::size_t>(count) + 1, kGuard);
      std::vector<std::uint32_t> want(run.size(), kGuard);
      for (int i = 0; i < count; ++i) {
        const std::uint32_t v = (alpha * 7u + static_cast<std::uint32_t>(i) * 61u) & 0xFFu;
        run[i] = want[i] = 0xFF000000u | (v << 16) | ((255u - v) << 8) | ((v * 3u) & 0xFFu);
        want[i] = Over(colour, want[i]);
      }
      OverRun(run.data(), count, colour, 255u - alpha);
      ASSERT_EQ(run, want) << "alpha " << alpha << ", " << count << " pixels";
    }
  }
}

}  // namespace
}  // namespace presenter
