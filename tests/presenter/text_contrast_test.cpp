/*
 * Checks contrast between text and its ground: first the ratio itself, then a table of whether
 * each colour reads and which edge, black or white, suits it.
 */
#include "presenter/text_contrast.h"

#include <gtest/gtest.h>

#include "presenter/placeholder_look.h"

namespace presenter {
namespace contrast_test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kRed{1, 0, 0, 1};

TEST(TextContrast, TheRatioOfLuminancesDecidesWhatReadsAndWhichEdgeHelps) {
  // (1 + 0.05) / (0 + 0.05) = 21, whichever colour comes first.
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
  struct Case {
    Rgba colour;
    Rgba ground;
    bool reads;
    Rgba edge;
  };
  // Taken from the live palette, so changing a placeholder fill can flip the expected results
  // below.
  const Rgba sprite = PaletteOf(Look::Sprite).fill;
  const Rgba room = PaletteOf(Look::Room).fill;
  const Case cases[] = {
      {kRed, sprite, false, kBlack},         // the riddle's words
      {kRed, room, false, kBlack},
      {kWhite, sprite, true, kBlack},
      {{0.2, 0.2, 0.3, 1}, room, false, kWhite},  // dark on dark
      {kBlack, kWhite, true, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.colour.r << "," << c.colour.g << "," << c.colour.b);
    EXPECT_EQ(Reads(c.colour, c.ground), c.reads);
    const Rgba edge = ContrastingEdge(c.colour);
    // The red channel is enough to tell the edges apart: 0 is black, 1 is white.
    EXPECT_EQ(edge.r, c.edge.r);
  }
}

}  // namespace
}  // namespace contrast_test
}  // namespace presenter
