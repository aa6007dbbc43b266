// The relief drawn headless, as a player without art sees it: the start
// layout, and the opened relief with its two items. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level2/mg_mgmovement/movement_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level2 {
namespace {

using testing_support::MovementRig;

TEST(MovementPictures, TheStartLayoutAndTheOpenedReliefWithItsItems) {
  MovementRig rig;
  rig.Begin();
  rig.Enter(MovementRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgmovement_start.png");
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(MovementRig::kOpenWait);
  const auto opened = testing_support::SampledPixels(view.Render());
  EXPECT_GT(testing_support::DifferingPixels(start, opened), 1000);
  testing_support::KeepPicture(view, "mg_mgmovement_open.png");
}

}  // namespace
}  // namespace game::level2
