// The fight drawn headless, as a player without art sees it: the start
// layout, and the third level with its final button. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgfight3/fight_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level3 {
namespace {

using testing_support::FightRig;

TEST(FightPictures, TheStartLayoutAndTheThirdLevel) {
  FightRig rig;
  rig.Begin();
  rig.Enter(FightRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgfight3_start.png");
  ASSERT_TRUE(rig.ClearLevel1());
  ASSERT_TRUE(rig.ClearLevel2());
  ASSERT_EQ(rig.State().lvl, 3);
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            500);
  testing_support::KeepPicture(view, "mg_mgfight3_level3.png");
}

}  // namespace
}  // namespace game::level3
