// The book of knowledge drawn headless: its first page, and its third page
// after two turns, which draws otherwise; the open page's objects clear of
// the panel and the HUD. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

void ExpectOpenPageWithinReach(testing_support::LevelextSceneRig& rig, int page) {
  for (const std::string& name : PageObjects(page))
    EXPECT_TRUE(rig.Reachable(HoHoknowledge::Object(name))) << name;
}

TEST(BookOfKnowledgePictures, TheFirstPageAndTheThirdDrawDifferently) {
  testing_support::LevelextSceneRig rig;
  rig.NewProfile();
  rig.Save(testing_support::InTheBonusChapter({.room = "rm_hideout", .win = "win_hoknowledge"}));
  rig.Launch();
  rig.Enter("ho_hoknowledge");
  ExpectOpenPageWithinReach(rig, 1);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto first = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(first.empty());
  testing_support::KeepPicture(view, "ho_hoknowledge_first.png");

  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(rig.Click(KnowledgePages::Arrow(KnowledgePages::kNext)));
    rig.Wait(1.0);
    rig.ReadBar();
  }
  ExpectOpenPageWithinReach(rig, 3);
  EXPECT_GT(testing_support::DifferingPixels(first, testing_support::SampledPixels(view.Render())),
            100);
  testing_support::KeepPicture(view, "ho_hoknowledge_page_3.png");
}

}  // namespace
}  // namespace game::levelext
