// The sphere game drawn headless: the start of stage 1 and a sphere in
// flight. With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include "game/levels/levelext/mg_mgrobertssphere/sphere_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

TEST(SpherePictures, TheStartAndASphereInFlight) {
  testing_support::SphereRig rig;
  rig.BeginInGame();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgrobertssphere_start.png");
  ASSERT_TRUE(rig.WaitForSphere());
  rig.Wait(3.0);
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            50);
  testing_support::KeepPicture(view, "mg_mgrobertssphere_flight.png");
}

}  // namespace
}  // namespace game::levelext
