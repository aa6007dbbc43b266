// The square drawn headless, as a player without art sees it: its first
// state after the guard's zoom, and the well's zone. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/kept_pictures.h"
#include "support/villagesquare_rig.h"

namespace {

using testing_support::VillageSquareRig;

TEST(VillageSquarePictures, TheFirstStateAndTheWellDrawTheirPlaceholders) {
  VillageSquareRig rig;
  rig.BeginPastZoom({});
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
