// The symbol ring drawn headless, as a player without art sees it: the
// start layout, and the goal order after a skip. With HOG_TEST_PICTURES
// set, the pictures are written there.
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgsymbolsmovement/symbols_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level3 {
namespace {

using testing_support::SymbolsRig;

TEST(SymbolsPictures, TheStartLayoutAndTheGoalOrder) {
  SymbolsRig rig;
  rig.Begin();
  rig.Enter(SymbolsRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgsymbolsmovement_start.png");
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(SymbolsRig::kFadeWait);
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(view.Render())),
            500);
  testing_support::KeepPicture(view, "mg_mgsymbolsmovement_goal.png");
}

}  // namespace
}  // namespace game::level3
