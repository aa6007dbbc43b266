// Theresa's room drawn headless, as a player without art sees it: the room
// at its first state, the floorboard's moons at two right clicks, and the
// map's route half traced. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include "game/levels/level2/rm_theresasroom/theresasroom_moves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TheresasRoomSetup;

TEST(TheresasRoomPictures, TheRoomTheMoonsAndTheRouteAreDrawn) {
  RoomChapterRig rig{TheresasRoomSetup()};
  rig.Enter();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "rm_theresasroom.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);

  ToTheMoons(rig);
  Moon(rig, 5);
  Moon(rig, 3);
  testing_support::KeepPicture(view, "zz_underfloorboard_count2.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);
  rig.CloseZone();

  for (const char* item : {"inv_ipsecateurshandle", "inv_mapcoordinates", "inv_bolts"})
    if (!rig.Has(item)) rig.Give({item});
  rig.OpenZone("map2");
  rig.Drop("inv_mapcoordinates", "obj_map2_use_mapcoordinates", 3.0);
  for (int v : {2, 5, 9}) rig.Click("obj_map2_point_" + std::to_string(v), 0.6);
  testing_support::KeepPicture(view, "zz_map2_route.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);
}

}  // namespace
