// The map's third screen drawn headless, opened in the castle wall, and the
// fourth's two parts, opened in the castle village, as a player without art
// sees them. With HOG_TEST_PICTURES set, the pictures are written there.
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

TEST(MapScreenPictures, ScreenFoursTwoPartsAreDrawnFromTheCastleVillage) {
  testing_support::MapRig rig({.chapter = "levelext"});
  rig.NewProfile();
  rig.Start();
  rig.Fire("opn_castlevillage");
  rig.OpenMap();
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "map_screen_4_part1.png");
  ASSERT_TRUE(rig.Click("spr_map_screen_4_arrow_1"));
  rig.Wait(1.0);
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "map_screen_4_part2.png");
}

}  // namespace
