// The potion drawn headless, as a player without art sees it: the start
// layout, the scale balanced with its pour control, and the cauldron's lines
// after the pour. With HOG_TEST_PICTURES set, the pictures are written there.
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgpotion/potion_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level3 {
namespace {

using testing_support::PotionRig;

TEST(PotionPictures, TheStartLayoutTheBalancedScaleWithItsPourControlAndThePour) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgpotion_start.png");
  ASSERT_TRUE(rig.OnScale({1, 2}));
  ASSERT_TRUE(rig.Item(3, 2));
  ASSERT_TRUE(rig.PourShown());
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            500);
  testing_support::KeepPicture(view, "mg_mgpotion_balanced.png");
  const auto balanced = testing_support::SampledPixels(view.Render());
  ASSERT_TRUE(rig.Pour());
  rig.Wait(PotionRig::kEndWait);
  EXPECT_GT(
      testing_support::DifferingPixels(balanced, testing_support::SampledPixels(view.Render())), 0);
  testing_support::KeepPicture(view, "mg_mgpotion_poured.png");
}

}  // namespace
}  // namespace game::level3
