// The death funnel drawn headless in its first state, every object the
// first finds need clear of the panel and the HUD. With HOG_TEST_PICTURES
// set, the picture is written there.
#include <gtest/gtest.h>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

using Funnel = HoHodeathfunnel;

TEST(DeathFunnelPictures, TheFirstStateDrawsEveryObjectWithinReach) {
  testing_support::LevelextSceneRig rig;
  rig.NewProfile();
  rig.Save(
      testing_support::InTheBonusChapter({.room = "rm_timelessness", .win = "win_hodeathfunnel"}));
  rig.Launch();
  rig.Enter("ho_hodeathfunnel");
  rig.ReadBar();
  for (int n = 1; n <= Funnel::kTasks; ++n) {
    const bool staged =
        n == Funnel::kCarpetTask || n == Funnel::kAgathaTask || n == Funnel::kStrikeTask;
    EXPECT_EQ(rig.Reachable(Funnel::Object(n)), !staged) << n;
  }
  for (const char* object : {FunnelStages::kCover, FunnelStages::kKey, Funnel::kNote})
    EXPECT_TRUE(rig.Reachable(object)) << object;
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_FALSE(testing_support::SampledPixels(view.Render()).empty());
  testing_support::KeepPicture(view, "ho_hodeathfunnel_first.png");
}

}  // namespace
}  // namespace game::levelext
