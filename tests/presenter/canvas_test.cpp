/*
 * Tests software drawing into a plain pixel buffer. Each case draws on a fresh surface whose
 * pixels are fenced by guard words, then checks chosen pixels against expected colours and that
 * the guards are intact. The table in Cases covers clipping at the surface and at convex regions,
 * degenerate and huge shapes, blending and image sampling; a case without probes must leave each
 * pixel as it was. Colours are compared with a tolerance of one level per channel.
 */
#include "presenter/canvas.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace presenter {
namespace {

using platform::Affine;
using platform::Rect;

constexpr int kW = 24;
constexpr int kH = 16;
// Rows run on past the drawn width; nothing may be written there.
constexpr int kStride = kW + 3;
// Its top byte is not 0xFF, so an opaque pixel written past a row cannot pass for a guard.
constexpr std::uint32_t kGuard = 0xDEADBEEF;
// Opaque, with red 16, green 32, blue 48; the blended colours expected below start from these.
constexpr std::uint32_t kGround = 0xFF102030;

constexpr Rgba kRed{1, 0, 0, 1};
const Affine kIdentity;

// Pixels with guard words around and past each row, and a canvas on them.
struct Surface {
  // One guard row lies above and one below the picture, hence kH + 2 rows; the canvas is given the
  // start of the second. It draws through a raw pointer into words, so words must not be resized.
  Surface() : words(static_cast<std::size_t>(kStride) * (kH + 2), kGuard) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) At(x, y) = kGround;
    canvas.SetTarget({words.data() + kStride, kW, kH, kStride});
  }
  std::uint32_t& At(int x, int y) { return words[static_cast<std::size_t>(y + 1) * kStride + x]; }
  bool GuardsKept() const {
    for (std::size_t i = 0; i < words.size(); ++i) {
      // Turns the index back into picture coordinates, where the upper guard row is -1. Word 51
      // gives 51 / 27 - 1 = row 0 and column 24, the first guard past that row.
      const int row = static_cast<int>(i) / kStride - 1, col = static_cast<int>(i) % kStride;
      if ((row < 0 || row >= kH || col >= kW) && words[i] != kGuard) return false;
    }
    return true;
  }
  bool Untouched() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (At(x, y) != kGround) return false;
    return true;
  }
  std::vector<std::uint32_t> words;
  Canvas canvas;
};

std::uint32_t Argb(int r, int g, int b) {
  return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// Each channel within one level: integer blending may round either way.
::testing::AssertionResult Near(std::uint32_t got, std::uint32_t want) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
    if (std::abs(a - b) > 1)
      return ::testing::AssertionFailure() << std::hex << "got " << got << " want " << want;
  }
  return ::testing::AssertionSuccess();
}

// A 2 x 2 picture: red, green on top; blue, white below.
PixelImage Checker() { return PixelImage(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}); }

struct Probe {
  int x, y;
  std::uint32_t want;
};

struct Case {
  std::string name;
  std::function<void(Canvas&)> draw;
  std::vector<Probe> probes;  // none: nothing may change
};

const Affine kTurned = Affine::Local(12, 8, 0.4, 1, 1);
const std::uint32_t kRedPx = Argb(255, 0, 0);
const std::uint32_t kGroundPx = kGround;

std::vector<Case> Cases() {
  // The lambdas copy these pictures, because they run after this function has returned and its
  // locals are gone.
  const PixelImage checker = Checker();
  const PixelImage white(1, 1, {0xFFFFFFFF});
  return {
      {"PartlyOffTheSurface",
       [](Canvas& c) {
         // The rectangle ends at -10 + 15 = 5 and -5 + 10 = 5; pixel 4 is the last one filled, as
         // far edges are left out.
         c.Fill(kIdentity, {-10, -5, 15, 10}, kRed);
       },
       {{0, 0, kRedPx}, {4, 4, kRedPx}, {5, 0, kGroundPx}, {0, 5, kGroundPx}}},
      {"WhollyOffToTheRight",
       [](Canvas& c) {
         c.Fill(kIdentity, {kW, 0, 10, 10}, kRed);
       },
       {}},
      {"WhollyOffAboveLeft",
       [](Canvas& c) {
         c.Fill(kIdentity, {-20, -20, 19.4, 19.4}, kRed);
       },
       {}},
      {"ZeroWidth",
       [](Canvas& c) {
         c.Fill(kIdentity, {5, 5, 0, 10}, kRed);
       },
       {}},
      {"NegativeHeight",
       [](Canvas& c) {
         c.Fill(kIdentity, {5, 5, 4, -3}, kRed);
       },
       {}},
      {"NotANumber",
       [](Canvas& c) {
         c.Fill(Affine::Local(0, 0, std::nan(""), 1, 1), {0, 0, 10, 10}, kRed);
       },
       {}},
      {"FlattenedToALine",
       [](Canvas& c) {
         c.Fill(Affine::Local(4, 4, 0, 0, 1), {0, 0, 10, 10}, kRed);
       },
       {}},
      {"HugeUpright",
       [](Canvas& c) {
         c.Fill(kIdentity, {-1e7, -1e7, 2e7, 2e7}, kRed);
       },
       {{0, 0, kRedPx}, {kW - 1, kH - 1, kRedPx}}},
      {"HugeTurned",
       [](Canvas& c) {
         c.Fill(kTurned, {-1e8, -1e8, 2e8, 2e8}, kRed);
       },
       {{0, 0, kRedPx}, {kW - 1, 0, kRedPx}, {kW - 1, kH - 1, kRedPx}}},
      {"AlphaZero",
       [](Canvas& c) {
         c.Fill(kIdentity, {0, 0, kW, kH}, WithAlpha(kRed, 0));
       },
       {}},
      {"AlphaOne",
       [](Canvas& c) {
         c.Fill(kIdentity, {2, 2, 3, 3}, kRed);
       },
       {{3, 3, kRedPx}}},
      {"HalfAlpha",
       [](Canvas& c) {
         // Halfway from the ground to white: (16 + 255) / 2 = 135.5 gives 136, and likewise 144
         // and 152.
         c.Fill(kIdentity, {2, 2, 3, 3}, {1, 1, 1, 0.5});
       },
       {{3, 3, Argb(136, 144, 152)}, {5, 3, kGroundPx}}},
      {"SharedEdgesNeitherOverlapNorGap",
       [](Canvas& c) {
         c.Fill(kIdentity, {0.3, 0, 10.2, 4}, {1, 1, 1, 0.5});
         // Both shapes meet at x = 10.5, the centre of pixel 10, and exactly one of them may take
         // it. Blending twice would give a red of about 196, a gap would leave 16.
         c.Fill(kIdentity, {10.5, 0, 10, 4}, {1, 1, 1, 0.5});
       },
       {{9, 1, Argb(136, 144, 152)}, {10, 1, Argb(136, 144, 152)}, {11, 1, Argb(136, 144, 152)}}},
      {"AddedColourClampsAtWhite",
       [](Canvas& c) {
         // 16 + 255 is held at 255, 32 + 127.5 gives 160 and 48 + 25.5 gives 74.
         c.Fill(kIdentity, {0, 0, 4, 4}, {1, 0.5, 0.1, 1}, Blend::Add);
       },
       {{1, 1, Argb(255, 160, 74)}}},
      {"TurnedShapeCutByATurnedClip",
       [](Canvas& c) {
         // A diamond around (12, 8): its corners are cut off the turned fill.
         c.SetClip(std::make_shared<const ConvexRegion>(
             ConvexRegion{{12, 2}, {18, 8}, {12, 14}, {6, 8}}));
         // Pixel (7, 4) is inside the turned square, but its centre is 4.5 across and 3.5 up from
         // the diamond's middle; that sums to 8, past the diamond's reach of 6.
         c.Fill(kTurned, {-8, -8, 16, 16}, kRed);
       },
       {{12, 8, kRedPx},
        {12, 3, kRedPx},
        {16, 8, kRedPx},
        {7, 4, kGroundPx},
        {17, 13, kGroundPx},
        {0, 0, kGroundPx}}},
      {"TurnedShapeCutByAnUprightClip",
       [](Canvas& c) {
         c.SetClip(std::make_shared<const ConvexRegion>(
             ConvexRegion{{4, 4}, {20, 4}, {20, 12}, {4, 12}}));
         c.Fill(kTurned, {-30, -30, 60, 60}, kRed);
       },
       {{4, 4, kRedPx},
        {19, 11, kRedPx},
        {3, 4, kGroundPx},
        {20, 11, kGroundPx},
        {4, 12, kGroundPx}}},
      {"ClipWithNoArea",
       [](Canvas& c) {
         // A clip without area lets nothing through; it is not treated as no clip.
         c.SetClip(std::make_shared<const ConvexRegion>(ConvexRegion{{4, 4}, {20, 4}, {20, 4}}));
         c.Fill(kIdentity, {0, 0, kW, kH}, kRed);
       },
       {}},
      {"OutlineInsideTheRectangle",
       [](Canvas& c) {
         // The 2 px line lies wholly inside: columns 4, 5, 18 and 19 are drawn, and 20 is already
         // outside.
         c.Frame(kIdentity, {4, 4, 16, 10}, kRed, 2);
       },
       {{4, 4, kRedPx},
        {5, 5, kRedPx},
        {6, 6, kGroundPx},
        {19, 13, kRedPx},
        {20, 13, kGroundPx},
        {3, 4, kGroundPx}}},
      {"ImageScaledAndTurned",
       [checker](Canvas& c) {
         // A quarter turn and four times the size: local x runs down, y left.
         c.Image(Affine::Local(16, 4, std::numbers::pi / 2, 4, 4), {0, 0, 2, 2}, checker,
                 {0, 0, 1, 1}, {1, 1, 1, 1});
       },
       {{14, 6, kRedPx},
        {14, 10, Argb(0, 255, 0)},
        {10, 6, Argb(0, 0, 255)},
        {10, 10, Argb(255, 255, 255)},
        {16, 6, kGroundPx},
        {14, 12, kGroundPx}}},
      {"ImagePartOnly",
       [checker](Canvas& c) {
         // The source rectangle is in fractions of the picture: its right half, green over white,
         // is stretched to 4 x 8, so the colour changes at y = 4.
         c.Image(kIdentity, {0, 0, 4, 8}, checker, {0.5, 0, 0.5, 1}, {1, 1, 1, 1});
       },
       {{0, 0, Argb(0, 255, 0)},
        {3, 3, Argb(0, 255, 0)},
        {0, 4, Argb(255, 255, 255)},
        {3, 7, Argb(255, 255, 255)},
        {4, 0, kGroundPx}}},
      {"ImageTintedAndHalfSeeThrough",
       [white](Canvas& c) {
         // The tint leaves just red, then half alpha mixes: red (255 + 16) / 2, green 32 / 2, blue
         // 48 / 2.
         c.Image(kIdentity, {0, 0, 4, 4}, white, {0, 0, 1, 1}, {1, 0, 0, 0.5});
       },
       {{1, 1, Argb(136, 16, 24)}}},
      {"ImageAdded",
       [white](Canvas& c) {
         c.Image(kIdentity, {0, 0, 4, 4}, white, {0, 0, 1, 1}, {0.5, 0.5, 0.5, 1}, Blend::Add);
       },
       {{1, 1, Argb(144, 160, 176)}}},
      {"ImageHugeAndFarOff",
       [checker](Canvas& c) {
         c.Image(Affine::Local(-5e6, -5e6, 0.3, 1, 1), {0, 0, 1e7, 1e7}, checker, {0, 0, 1, 1},
                 {1, 1, 1, 1});
       },
       // The surface lies at about (6.3e6, 3.3e6) of the picture: its top right texel.
       {{0, 0, Argb(0, 255, 0)}, {kW - 1, kH - 1, Argb(0, 255, 0)}}},
      {"EmptyImage",
       [](Canvas& c) {
         c.Image(kIdentity, {0, 0, 4, 4}, PixelImage(), {0, 0, 1, 1}, {1, 1, 1, 1});
       },
       {}},
  };
}

TEST(CanvasTest, DrawsOnlyWhereTheShapeIsAndNeverPastTheRows) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Surface s;
    c.draw(s.canvas);
    EXPECT_TRUE(s.GuardsKept());
    if (c.probes.empty()) {
      EXPECT_TRUE(s.Untouched());
    }
    for (const Probe& p : c.probes) EXPECT_TRUE(Near(s.At(p.x, p.y), p.want)) << p.x << "," << p.y;
  }
}

TEST(CanvasTest, GammaMultipliesAndClampsAtWhite) {
  // The factor itself is also capped: 9.0 gives 200, 100, 255, which is the result of 2.0, while
  // 1.5 turns blue 200 into 300, held at 255.
  const std::pair<double, std::uint32_t> table[] = {{1.0, Argb(100, 50, 200)},
                                                    {0.5, Argb(50, 25, 100)},
                                                    {1.5, Argb(150, 75, 255)},
                                                    {0.0, Argb(0, 0, 0)},
                                                    {9.0, Argb(200, 100, 255)}};
  for (const auto& [gamma, want] : table) {
    Surface s;
    s.canvas.Clear({100 / 255.0, 50 / 255.0, 200 / 255.0, 1});
    s.canvas.MultiplyColours(gamma);
    EXPECT_TRUE(Near(s.At(kW - 1, kH - 1), want)) << gamma;
    EXPECT_TRUE(s.GuardsKept());
  }
}

}  // namespace
}  // namespace presenter
