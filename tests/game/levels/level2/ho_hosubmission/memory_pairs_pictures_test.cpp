// The memory pairs drawn headless, as a player without art sees them: the
// first state under its clouds, and a pair in the middle of its vanish.
// With HOG_TEST_PICTURES set, the pictures are written there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/level2_table.h"
#include "presenter/screenshot.h"
#include "support/scenes/ho_scene_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level2 {
namespace {

TEST(MemoryPairsPictures, TheFirstStateAndAPairMidVanishAreDrawn) {
  testing_support::HoSceneRig rig{{.spec = Level2Spec(), .own_chapter = true}};
  ProfileRecord record;
  record.currentprogress = "std";
  record.progress["std"].common.chapter = "level2";
  record.progress["std"].common.gamestart = true;
  record.progress["std"].common.currentroom = "rm_theresasroom";
  // Past the room's first entry and its zoom on the keeper's house.
  for (const char* seen : {"opn_theresasroom", "see_animkeeperhouse"})
    record.progress["std"].events[seen].done = 1;
  rig.NewProfile();
  rig.Save(record);
  rig.Launch();
  rig.Enter("ho_hosubmission");
  rig.Wait(2.0);
  ASSERT_TRUE(rig.InputFree());
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "ho_hosubmission.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);

  ASSERT_TRUE(rig.Click(CloudHalf{"bbb", 1}.Area()));
  rig.Wait(0.35);
  ASSERT_TRUE(rig.Click(CloudHalf{"bbb", 2}.Area()));
  rig.Wait(0.6);
  ASSERT_TRUE(rig.scene().Exists("pfx_int_taskpanel_collect_spr_hosubmission_bbb_1"));
  testing_support::KeepPicture(view, "ho_hosubmission_vanish.png");
  EXPECT_GT(testing_support::LitPixels(view.Render()), 100000);
}

}  // namespace
}  // namespace game::level2
