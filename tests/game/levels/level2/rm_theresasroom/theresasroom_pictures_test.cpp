// Theresa's room drawn headless, as a player without art sees it: the room
// at its first state, the floorboard's moons at two right clicks, and the
// map's route half traced. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/kept_pictures.h"
#include "support/surface_pixels.h"
#include "support/theresasroom_rig.h"

namespace {

using testing_support::TheresasRoomRig;

TEST(TheresasRoomPictures, TheRoomTheMoonsAndTheRouteAreDrawn) {
  TheresasRoomRig rig;
  rig.Enter();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "rm_theresasroom.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);

  rig.ToTheMoons();
  rig.Moon(5);
  rig.Moon(3);
  testing_support::KeepPicture(view, "zz_underfloorboard_count2.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);
  rig.CloseZone();

  rig.Give({"inv_mapcoordinates"});
  rig.OpenZone("map2");
  rig.Drop("inv_mapcoordinates", "obj_map2_use_mapcoordinates", 3.0);
  for (int v : {2, 5, 9}) rig.Click("obj_map2_point_" + std::to_string(v), 0.6);
  testing_support::KeepPicture(view, "zz_map2_route.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);
}

}  // namespace
