#include "presenter/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/placeholder_look.h"
#include "presenter/sdl_handles.h"
#include "support/window/surface_pixels.h"
#include "support/window/parlor_fixture.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace presenter {
namespace {

using platform::Num;

using testing_support::kFieldX;
using testing_support::kParlorAssets;
using testing_support::kParlorScene;

using testing_support::Rgb;

Rgb At(SDL_Surface* s, int x, int y) { return testing_support::PixelAt(s, x, y); }

Rgb Of(Rgba c) {
  return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// `top` drawn with its alpha over the opaque `below`.
Rgba Blended(Rgba top, Rgba below) {
  const double a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
          top.b * a + below.b * (1 - a), 1};
}

Rgb Over(Rgba top, Rgba below) { return Of(Blended(top, below)); }

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 3) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
         << want.g << "," << want.b << ")";
}

class ScreenshotTest : public ::testing::Test {
 protected:
  ScreenshotTest() {
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.assets_root = kParlorAssets}));
    loaded = p->loader().LoadFile(kParlorScene, platform::roots::kLevel);
    p->scene().SetNum(platform::roots::kApp, Num::pos_x, kFieldX);
    view = std::make_unique<OffscreenView>(*p);
  }
  SDL_Surface* Render() {
    SDL_Surface* s = view->Render();
    EXPECT_NE(s, nullptr);
    return s;
  }
  // A layout point of the fixture room.
  static std::pair<int, int> Room(double x, double y) { return {int(kFieldX + x), int(y)}; }
  Rgb RoomAt(SDL_Surface* s, double x, double y) {
    const auto [lx, ly] = Room(x, y);
    return At(s, lx, ly);
  }

  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  bool loaded = false;
  std::unique_ptr<OffscreenView> view;
  const Rgba room_fill = PaletteOf(Look::Room).fill;
};

TEST_F(ScreenshotTest, PngOfTheLayoutSizeWithNoDisplay) {
  ASSERT_TRUE(loaded);
  // Nothing here may need a video driver.
  const Uint32 video_before = SDL_WasInit(SDL_INIT_VIDEO);
  const auto file = dir.path() / "room.png";
  ASSERT_TRUE(SaveScreenshot(*p, file));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), video_before);
  SurfacePtr png(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 1366);
  EXPECT_EQ(png->h, 768);
  SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_Surface* live = Render();
  for (const auto& [x, y] : {std::pair{20, 20}, std::pair{683, 384}, std::pair{357, 130}})
    EXPECT_TRUE(Near(At(argb.get(), x, y), At(live, x, y), 0)) << x << "," << y;
}

TEST_F(ScreenshotTest, RoomImagesAndPlaceholders) {
  ASSERT_TRUE(loaded);
  SDL_Surface* s = Render();
  EXPECT_TRUE(Near(At(s, 40, 400), Of(kBackground)));      // beside the field
  EXPECT_TRUE(Near(RoomAt(s, 980, 740), Of(room_fill)));   // the room's empty floor
  EXPECT_TRUE(Near(RoomAt(s, 186, 130), {96, 140, 200}));  // the painting's sky, from its PNG
  EXPECT_TRUE(Near(RoomAt(s, 94, 162), {176, 141, 70}));   // and its frame
  // The turned vase is a sprite placeholder around its own centre.
  const platform::Object* vase = p->scene().Find("spr_parlor_vase");
  ASSERT_NE(vase, nullptr);
  const platform::Vec2 centre = p->scene().WorldTransform(*vase).Apply({45, 90});
  EXPECT_TRUE(
      Near(At(s, int(centre.x), int(centre.y)), Over(PaletteOf(Look::Sprite).fill, room_fill)));
  // The gate is see-through in the data, yet it shows without art.
  const Rgba gate = PaletteOf(Look::Gate).fill;
  EXPECT_TRUE(Near(RoomAt(s, 750, 540), Over(WithAlpha(gate, kMinHintAlpha), room_fill)));
}

TEST_F(ScreenshotTest, CropRectangleCutsTheSubtree) {
  ASSERT_TRUE(loaded);
  SDL_Surface* s = Render();
  const Rgb book = Over(PaletteOf(Look::Sprite).fill, room_fill);
  EXPECT_TRUE(Near(RoomAt(s, 450 + 220, 90 + 60), book));           // inside the shelf's crop
  EXPECT_TRUE(Near(RoomAt(s, 450 + 262, 90 + 60), Of(room_fill)));  // the same book, past the crop
  EXPECT_TRUE(Near(RoomAt(s, 450 + 60, 90 + 125), Of(room_fill)));  // the fallen book, below it
  // Turning the shelf turns its crop with it: nothing is drawn outside.
  p->scene().SetNum("obj_parlor_shelf", Num::ang, 0.5);
  s = Render();
  EXPECT_TRUE(Near(RoomAt(s, 450 + 262, 90 + 60), Of(room_fill)));
}

TEST_F(ScreenshotTest, HiddenZoneShowsOnceVisible) {
  ASSERT_TRUE(loaded);
  const Rgb zone = Of(PaletteOf(Look::Zone).fill);
  // A bare spot of the zone, and its letter.
  const double x = 212 + 100, y = 174 + 350;
  const double letter_x = 212 + 300, letter_y = 174 + 190;
  EXPECT_TRUE(Near(RoomAt(Render(), x, y), Of(room_fill)));
  p->scene().SetNum("zz_parlor_desk", Num::visible, 1);
  SDL_Surface* s = Render();
  EXPECT_TRUE(Near(RoomAt(s, x, y), zone));
  EXPECT_TRUE(Near(RoomAt(s, letter_x, letter_y),
                   Over(PaletteOf(Look::Sprite).fill, PaletteOf(Look::Zone).fill)));
  p->scene().SetNum("zz_parlor_desk", Num::alp, 0.5);
  // Half shown, it lays half its veil over the room beneath.
  const Rgba veiled = Blended(WithAlpha(kZoneVeil, 0.5), room_fill);
  EXPECT_TRUE(
      Near(RoomAt(Render(), x, y), Over(WithAlpha(PaletteOf(Look::Zone).fill, 0.5), veiled)));
  // A parent's alpha is its children's too.
  p->scene().SetNum("zz_parlor_desk", Num::alp, 0.0);
  EXPECT_TRUE(Near(RoomAt(Render(), letter_x, letter_y), Of(room_fill)));
}

TEST_F(ScreenshotTest, VideoShowsItsProgress) {
  ASSERT_TRUE(loaded);
  const Rgb done{209, 89, 89};
  // The bar runs along the bottom of the 220 x 140 video at (90, 300).
  EXPECT_FALSE(Near(RoomAt(Render(), 90 + 55, 300 + 137), done, 20));
  p->videos().Play("vid_parlor_fire");
  p->Advance(3.0);  // half of six seconds
  SDL_Surface* s = Render();
  EXPECT_TRUE(Near(RoomAt(s, 90 + 55, 300 + 137), done, 4));
  EXPECT_FALSE(Near(RoomAt(s, 90 + 165, 300 + 137), done, 20));
}

// A recharge dial of the HUD is an animation set frame by frame: held
// part-way, it shows how far it stands; playing, at its first frame, or as
// the held state of a room's picture, it shows none.
TEST_F(ScreenshotTest, AMeterOfTheHudHeldPartWayShowsHowFarItStands) {
  ASSERT_TRUE(loaded);
  platform::Object* dial =
      p->scene().Create(platform::ObjectKind::Anim, "anm_hud_dial", platform::roots::kHudLayer);
  ASSERT_NE(dial, nullptr);
  ASSERT_TRUE(p->scene().SetParams(
      "anm_hud_dial",
      {{"pos_x", 600}, {"pos_y", 600}, {"width", 100}, {"height", 100}, {"pos_z", 100}}));
  dial->anim_frames = 61;
  const Rgb held{115, 204, 242};
  // Along the bottom of the dial at (600, 600), and of the room's clock,
  // whose data holds it at frame 12 of 60.
  const auto filled = [&](SDL_Surface* s, double share) {
    return Near(RoomAt(s, 600 + share * 100, 600 + 97), held, 20);
  };
  const auto clock_filled = [&](SDL_Surface* s) {
    return Near(RoomAt(s, 320 + 5, 110 + 187), held, 20);
  };
  SDL_Surface* s = Render();
  EXPECT_FALSE(filled(s, 0.05));
  EXPECT_FALSE(clock_filled(s));
  ASSERT_TRUE(p->anims().SetFrame("anm_hud_dial", 30));
  s = Render();
  EXPECT_TRUE(filled(s, 0.05));
  EXPECT_TRUE(filled(s, 0.45));
  EXPECT_FALSE(filled(s, 0.6));
  ASSERT_TRUE(p->anims().SetFrame("anm_hud_dial", 60));
  EXPECT_TRUE(filled(Render(), 0.95));
  ASSERT_TRUE(p->anims().Play("anm_hud_dial", "DoAnim"));
  p->Advance(0.25);
  EXPECT_FALSE(filled(Render(), 0.05));
}

TEST_F(ScreenshotTest, GammaMultipliesTheColours) {
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(p->settings().SetGamma(0.5));
  const Rgb r = Of(room_fill);
  EXPECT_TRUE(Near(RoomAt(Render(), 980, 740), {r.r / 2, r.g / 2, r.b / 2}));
  ASSERT_TRUE(p->settings().SetGamma(1.5));
  EXPECT_TRUE(Near(RoomAt(Render(), 980, 740), {r.r * 3 / 2, r.g * 3 / 2, r.b * 3 / 2}));
}

// Columns of the band y0..y1 brighter than the background.
std::pair<int, int> LitColumns(SDL_Surface* s, int y0, int y1) {
  int first = -1, last = -1;
  for (int x = 0; x < s->w; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (At(s, x, y).r > 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

TEST_F(ScreenshotTest, TextsFillTheBoundsTheSceneGraphReports) {
  p->scene().Delete("rm_parlor");
  const char* names[] = {"txt_left", "txt_centre", "txt_right"};
  for (int align = 0; align < 3; ++align) {
    ASSERT_NE(p->scene().Create(platform::ObjectKind::Txt, names[align], platform::roots::kLevel),
              nullptr);
    p->scene().SetParams(names[align], {{"pos_x", 683},
                                        {"pos_y", 100 + 100 * align},
                                        {"align", align},
                                        {"font_size", 32},
                                        {"raw_text", 1},
                                        {"text", "Hidden Objects"}});
  }
  SDL_Surface* s = Render();
  for (int align = 0; align < 3; ++align) {
    const auto bounds = p->scene().DrawnBounds(names[align]);
    ASSERT_TRUE(bounds);
    ASSERT_GT(bounds->w, 100);
    const auto [first, last] = LitColumns(s, int(bounds->y), int(bounds->y + bounds->h));
    EXPECT_NEAR(first, bounds->x, 4) << names[align];
    EXPECT_NEAR(last, bounds->x + bounds->w, 4) << names[align];
  }
}

TEST_F(ScreenshotTest, BrokenTransformsDrawNothingAndNeverCrash) {
  ASSERT_TRUE(loaded);
  const std::pair<const char*, platform::Value> odd[] = {
      {"spr_far", {{"pos_x", 1e30}, {"width", 10}, {"height", 10}}},
      {"spr_flat", {{"scale_x", 0}, {"width", 10}, {"height", 10}}},
      {"spr_nan", {{"ang", std::nan("")}, {"width", 10}, {"height", 10}}},
      {"spr_huge", {{"pos_x", -5e6}, {"width", 1e7}, {"height", 50}, {"pos_y", 700}}},
  };
  for (const auto& [name, params] : odd) {
    ASSERT_NE(p->scene().Create(platform::ObjectKind::Spr, name, "rm_parlor"), nullptr);
    p->scene().SetParams(name, params);
  }
  SDL_Surface* s = Render();
  ASSERT_NE(s, nullptr);
  // The huge one is still drawn where it crosses the layout.
  EXPECT_TRUE(Near(RoomAt(s, 600, 725), Over(PaletteOf(Look::Sprite).fill, room_fill)));
}

}  // namespace
}  // namespace presenter
