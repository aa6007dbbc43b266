// The chalk figure drawn headless: the start layout and the figure mid-walk.
// With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include "game/levels/levelext/mg_mgmagicopening/chalk_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

TEST(ChalkPictures, TheStartLayoutAndTheFigureMidWalk) {
  testing_support::ChalkRig rig;
  rig.BeginInGame();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgmagicopening_start.png");
  ASSERT_TRUE(rig.Walk({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            100);
  testing_support::KeepPicture(view, "mg_mgmagicopening_midwalk.png");
}

}  // namespace
}  // namespace game::levelext
