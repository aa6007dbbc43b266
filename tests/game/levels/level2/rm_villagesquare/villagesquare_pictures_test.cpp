// The square drawn headless, as a player without art sees it: its first
// state after the guard's zoom, and the well's zone. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <gtest/gtest.h>

#include "game/levels/level2/rm_villagesquare/villagesquare_moves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::VillageSquareSetup;

TEST(VillageSquarePictures, TheFirstStateAndTheWellDrawTheirPlaceholders) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {});
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_villagesquare_first.png");
  rig.OpenZone("well2");
  ASSERT_EQ(rig.OpenZoneName(), "zz_well2");
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_villagesquare_well2.png");
}

}  // namespace
