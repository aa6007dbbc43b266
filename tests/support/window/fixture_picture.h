#pragma once
// A scene file of the presenter's fixture assets drawn off screen, the field
// in the middle of the wide layout as the game puts it, and what the tests
// of placeholders read from the picture: boxes and the light ink of labels.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/screenshot.h"
#include "support/window/surface_pixels.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

inline const std::filesystem::path kPresenterAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "presenter" / "assets";

class FixturePicture : public ::testing::Test {
 protected:
  static constexpr double kRoomX = 171;

  // `strings`, when given, is a text table of the fixture assets.
  explicit FixturePicture(const std::string& scene, const std::string& strings = {}) {
    p = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir, {.assets_root = kPresenterAssets}));
    loaded = p->loader().LoadFile(kPresenterAssets / scene, platform::roots::kLevel) &&
             (strings.empty() || p->strings().Load(kPresenterAssets / strings));
    p->scene().SetNum(platform::roots::kApp, platform::Num::pos_x, kRoomX);
    view = std::make_unique<presenter::OffscreenView>(*p);
  }

  // Label glyphs are light; the fills, edges and backings of the looks are not.
  static bool Ink(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 140; }

  // The object's box on the picture.
  platform::Rect Box(const std::string& name) {
    const std::optional<platform::Rect> r = p->scene().DrawnBounds(name);
    EXPECT_TRUE(r.has_value()) << name;
    return r.value_or(platform::Rect{});
  }
  // Light pixels in the rectangle of the last picture.
  int InkIn(const platform::Rect& r) {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(picture->h, int(r.y + r.h)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(picture->w, int(r.x + r.w)); ++x)
        n += Ink(PixelAt(picture, x, y));
    return n;
  }
  // The width the ink of a label's first line spans, from the box's left
  // edge over `reach` pixels.
  int InkWidthOnFirstLine(const platform::Rect& b, double reach) {
    int left = picture->w, right = -1;
    for (int y = int(b.y) + 4; y < int(b.y) + 18; ++y)
      for (int x = std::max(0, int(b.x)); x < std::min(picture->w, int(b.x + reach)); ++x)
        if (Ink(PixelAt(picture, x, y))) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return right < left ? 0 : right - left + 1;
  }
  Rgb At(double x, double y) { return PixelAt(picture, int(x), int(y)); }
  void Render(std::optional<platform::Vec2> pointer = std::nullopt) {
    view->SetPointer(pointer);
    picture = view->Render();
    ASSERT_NE(picture, nullptr);
  }

  TempDir dir;
  std::unique_ptr<platform::Platform> p;
  bool loaded = false;
  std::unique_ptr<presenter::OffscreenView> view;
  SDL_Surface* picture = nullptr;
};

}  // namespace testing_support
