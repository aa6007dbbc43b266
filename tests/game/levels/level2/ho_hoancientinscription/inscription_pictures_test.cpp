// The inscription drawn headless, as a player without art sees it: the
// riddle's words drawn red until their objects are found. With
// HOG_TEST_PICTURES set, the pictures are written there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "game/levels/level2/ho_hoancientinscription/inscription_rig.h"
#include "support/window/surface_pixels.h"

namespace game::level2 {
namespace {

using testing_support::InscriptionRig;

int RedPixels(presenter::OffscreenView& view) {
  SDL_Surface* s = view.Render();
  if (!s) return 0;
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const testing_support::Rgb c = testing_support::PixelAt(s, x, y);
      n += c.r > 180 && c.g < 90 && c.b < 90;
    }
  return n;
}

TEST(InscriptionPictures, TheFirstStateDrawsRedWordsThatAFindTurnsWhite) {
  InscriptionRig rig;
  rig.LaunchFrom(InscriptionRig::InSquare());
  rig.Enter();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const int red = RedPixels(view);
  EXPECT_GT(red, 0);
  testing_support::KeepPicture(view, "ho_hoancientinscription_first.png");
  ASSERT_TRUE(rig.Click(InscriptionSprite("obj_6")));
  rig.Wait(2.0);
  EXPECT_LT(RedPixels(view), red);
  testing_support::KeepPicture(view, "ho_hoancientinscription_one_find.png");
}

}  // namespace
}  // namespace game::level2
