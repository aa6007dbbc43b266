// The potion drawn headless, as a player without art sees it: the start
// layout, the scale balanced with its pour control, and the cauldron's lines
// after the pour. With HOG_TEST_PICTURES set, the pictures are written there.
#include <cstddef>
#include <optional>
#include <string>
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

// Every weight on the pan stands apart from the others, each drawn whole
// where a player sees it.
TEST(PotionPictures, TheFourWeightsOnThePanStandApart) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  ASSERT_TRUE(rig.OnScale({1, 2, 3, 4}));
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  view.Render();
  testing_support::KeepPicture(view, "mg_mgpotion_weights_on_pan.png");
  std::vector<platform::Rect> drawn;
  for (int k = 1; k <= 4; ++k) {
    const std::optional<platform::Rect> box =
        rig.platform().scene().DrawnBounds(PotionRig::View::WeightPicture(k));
    ASSERT_TRUE(box) << k;
    drawn.push_back(*box);
  }
  for (std::size_t a = 0; a < drawn.size(); ++a)
    for (std::size_t b = a + 1; b < drawn.size(); ++b) {
      const platform::Rect& l = drawn[a];
      const platform::Rect& r = drawn[b];
      const bool apart =
          l.x + l.w <= r.x || r.x + r.w <= l.x || l.y + l.h <= r.y || r.y + r.h <= l.y;
      EXPECT_TRUE(apart) << "weights " << a + 1 << " and " << b + 1;
    }
}

}  // namespace
}  // namespace game::level3
