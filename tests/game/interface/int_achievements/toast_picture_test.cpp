// A headless picture of the achievement toast half way in: its placeholders
// stand between the screen's edge and their shown place.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "presenter/sdl_handles.h"
#include "support/window/surface_pixels.h"
#include "support/platform/temp_dir.h"
#include "support/hud/toasts_rig.h"

namespace game {
namespace {

presenter::SurfacePtr Picture(testing_support::ToastsRig& rig, const std::filesystem::path& file) {
  if (!presenter::SaveScreenshot(rig.platform(), file)) return nullptr;
  presenter::SurfacePtr png(IMG_Load(file.string().c_str()));
  if (!png) return nullptr;
  return presenter::SurfacePtr(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Pixels of the area that differ between the two pictures.
int Changed(SDL_Surface* a, SDL_Surface* b, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      n += testing_support::PixelAt(a, x, y) == testing_support::PixelAt(b, x, y) ? 0 : 1;
  return n;
}

TEST(ToastPictureTest, AchievementToastHalfWayIn) {
  testing_support::ToastsRig rig;
  testing_support::TempDir dir;
  presenter::SurfacePtr before = Picture(rig, dir.path() / "before.png");
  rig.Run([&] { rig.hud().ShowAchievements("ho_one_min"); });
  rig.Wait(0.4);
  presenter::SurfacePtr mid = Picture(rig, dir.path() / "toast_mid_slide.png");
  ASSERT_TRUE(before && mid);
  ASSERT_EQ(mid->w, 1366);
  const double x = rig.X("obj_int_achievements");
  ASSERT_GT(x, 62);
  ASSERT_LT(x, 390);
  // The body's middle on the picture: root 1022 plus the body's x, 171 in.
  // Its left part is on the picture, its right part still beyond the edge.
  const int centre = static_cast<int>(1022 + x + 171);
  const int x0 = centre - 140;
  const int x1 = std::min(centre + 140, 1366);
  ASSERT_LT(x0 + 40, x1);
  EXPECT_GT(Changed(mid.get(), before.get(), x0, x1, 130, 210), 1000);
  EXPECT_EQ(x1, 1366);
}

}  // namespace
}  // namespace game
