// The map's third screen drawn headless, opened in the castle wall as a
// player without art sees it. With HOG_TEST_PICTURES set, the picture is
// written there.
#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/hud/map_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

TEST(MapScreenPictures, ScreenThreeIsDrawnFromTheCastleWall) {
  testing_support::MapRig rig({.chapter = "level3"});
  rig.NewProfile();
  rig.Start();
  rig.Fire("opn_castlewall");
  rig.OpenMap();
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "map_screen_3.png");
}

}  // namespace
