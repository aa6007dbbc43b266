// The pharmacy drawn headless, as a player without art sees it: the room's
// first state, and the fridge zone with its gear lock before and after a
// press. With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/kept_pictures.h"
#include "support/pharmacy_rig.h"
#include "support/surface_pixels.h"

namespace {

using testing_support::PharmacyRig;

// Pixels that are not the dark backdrop.
int Lit(presenter::OffscreenView& view) {
  SDL_Surface* s = view.Render();
  if (!s) return 0;
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const testing_support::Rgb c = testing_support::PixelAt(s, x, y);
      n += c.r + c.g + c.b > 150;
    }
  return n;
}

TEST(PharmacyPictures, TheRoomAndTheFridgeWithItsLockAreDrawn) {
  PharmacyRig rig;
  rig.BeginAtLock();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(Lit(view), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_first.png");
  rig.OpenZone("fridge2");
  rig.Wait(1.0);
  EXPECT_GT(Lit(view), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_lock.png");
  rig.Press(1);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_one_press.png");
}

}  // namespace
