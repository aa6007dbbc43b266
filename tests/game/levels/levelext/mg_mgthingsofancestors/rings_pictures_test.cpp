// The rings drawn headless, as a player without art sees them: the start
// layout, and the opened door after a skip. With HOG_TEST_PICTURES set,
// the pictures are written there.
#include <gtest/gtest.h>

#include "game/levels/levelext/mg_mgthingsofancestors/rings_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

TEST(RingsPictures, TheStartLayoutAndTheOpenedDoor) {
  testing_support::RingsRig rig;
  rig.BeginInGame();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgthingsofancestors_start.png");
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(1.5);
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            300);
  testing_support::KeepPicture(view, "mg_mgthingsofancestors_open.png");
}

}  // namespace
}  // namespace game::levelext
