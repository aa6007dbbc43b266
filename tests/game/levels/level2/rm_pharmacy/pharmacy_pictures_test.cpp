// The pharmacy drawn headless, as a player without art sees it: the room's
// first state, and the fridge zone with its gear lock before and after a
// press. With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include "game/levels/level2/rm_pharmacy/pharmacy_moves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::PharmacySetup;
using testing_support::RoomChapterRig;

TEST(PharmacyPictures, TheRoomAndTheFridgeWithItsLockAreDrawn) {
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_first.png");
  rig.OpenZone("fridge2");
  rig.Wait(1.0);
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_lock.png");
  Press(rig, 1);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_one_press.png");
}

}  // namespace
