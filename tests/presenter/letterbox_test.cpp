/*
 * Checks how a fixed-size layout is scaled and centred in a window, and how points map between the
 * two. FitLayout's result feeds WindowToLayout and LayoutToWindow, so the tests first pin its
 * numbers, then the mapping, and last compare the mapping with SDL's own logical size.
 */
#include "presenter/letterbox.h"

#include <SDL.h>

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "presenter/sdl_handles.h"

namespace presenter {
namespace {

struct FitCase {
  int window_w, window_h;
  double scale, offset_x, offset_y;
};

TEST(LayoutFitTest, ScalesWholeAndCentresBetweenBars) {
  // The tighter side sets the scale and the other side's leftover is halved. At 1024x768 the scale
  // is about 0.75, the drawn height about 575.7, and each bar about 96.1.
  const FitCase cases[] = {
      {1366, 768, 1.0, 0.0, 0.0},    // the layout's own size
      {2732, 1536, 2.0, 0.0, 0.0},   // twice as big, no bars
      {1366, 968, 1.0, 0.0, 100.0},  // taller: bars above and below
      {1766, 768, 1.0, 200.0, 0.0},  // wider: bars left and right
      {1024, 768, 1024.0 / 1366.0, 0.0, (768 - 768 * 1024.0 / 1366.0) / 2},
  };
  for (const FitCase& c : cases) {
    const LayoutFit fit = FitLayout(c.window_w, c.window_h, 1366, 768);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.window_w << "x" << c.window_h;
    EXPECT_DOUBLE_EQ(fit.offset_x, c.offset_x) << c.window_w << "x" << c.window_h;
    EXPECT_DOUBLE_EQ(fit.offset_y, c.offset_y) << c.window_w << "x" << c.window_h;
  }
}

TEST(LayoutFitTest, DegenerateSizesGiveTheIdentity) {
  // In turn: no window width, a negative window height, no layout width. Each would otherwise give
  // a useless scale or a division by zero.
  for (const auto& [w, h, lw, lh] : {std::array{0, 768, 1366, 768}, std::array{1366, -1, 1366, 768},
                                     std::array{1366, 768, 0, 768}}) {
    const LayoutFit fit = FitLayout(w, h, lw, lh);
    EXPECT_EQ(fit.scale, 1.0);
    EXPECT_EQ(fit.offset_x, 0.0);
    EXPECT_EQ(fit.offset_y, 0.0);
  }
}

TEST(LayoutFitTest, WindowPointsMapBackToTheLayout) {
  // Width is the tight side: the scale is about 0.878 and each bar about 112.7 high, so the
  // layout's corners sit at x 0 and 1200.
  const LayoutFit fit = FitLayout(1200, 900, 1366, 768);  // bars above and below
  const platform::Vec2 corner = WindowToLayout(fit, {0, fit.offset_y});
  EXPECT_NEAR(corner.x, 0.0, 1e-9);
  EXPECT_NEAR(corner.y, 0.0, 1e-9);
  const platform::Vec2 far = WindowToLayout(fit, {1200, 900 - fit.offset_y});
  EXPECT_NEAR(far.x, 1366.0, 1e-9);
  EXPECT_NEAR(far.y, 768.0, 1e-9);
  // A point on a bar lies outside the layout.
  EXPECT_LT(WindowToLayout(fit, {600, 1}).y, 0.0);
  const platform::Vec2 back = LayoutToWindow(fit, WindowToLayout(fit, {321.5, 456.25}));
  EXPECT_NEAR(back.x, 321.5, 1e-9);
  EXPECT_NEAR(back.y, 456.25, 1e-9);
}

// SDL's logical size is what maps real mouse events (window / scale minus
// the viewport's corner); the numbers must agree.
TEST(LayoutFitTest, AgreesWithSdlLogicalSize) {
  // The sizes cover almost no bars, bars above and below, and bars left and right.
  for (const auto& [w, h] : {std::pair{1600, 900}, std::pair{1200, 900}, std::pair{1900, 800}}) {
    // The software renderer draws into this surface, so no window is needed. The surface is
    // declared first so that it outlives the renderer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    ASSERT_EQ(SDL_RenderSetLogicalSize(renderer.get(), 1366, 768), 0);
    SDL_Rect viewport{};
    float sx = 0, sy = 0;
    SDL_RenderGetViewport(renderer.get(), &viewport);
    SDL_RenderGetScale(renderer.get(), &sx, &sy);
    ASSERT_GT(sx, 0.0f);
    const LayoutFit fit = FitLayout(w, h, 1366, 768);
    // The corners may fall on a bar: at 1900x800, (0, 0) maps to an x of about -229, and both
    // sides must agree there too.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w / 2, h / 2}, std::pair{w - 1, h - 1},
                               std::pair{w / 5, h / 3}}) {
      const platform::Vec2 mine = WindowToLayout(fit, {double(x), double(y)});
      // SDL keeps the viewport in whole units, so the two may differ by a fraction; one layout
      // unit is allowed.
      EXPECT_NEAR(mine.x, x / sx - viewport.x, 1.0) << w << "x" << h << " at " << x << "," << y;
      EXPECT_NEAR(mine.y, y / sy - viewport.y, 1.0) << w << "x" << h << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace presenter
