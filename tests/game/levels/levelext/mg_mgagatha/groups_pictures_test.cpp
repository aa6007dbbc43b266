// The point groups drawn headless: the default layout and a board with
// some lines lit. With HOG_TEST_PICTURES set, the pictures are written
// there.
#include <gtest/gtest.h>

#include "game/levels/levelext/mg_mgagatha/groups_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

TEST(GroupsPictures, TheDefaultLayoutAndABoardWithLinesLit) {
  testing_support::GroupsRig rig;
  rig.BeginInGame();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = testing_support::SampledPixels(view.Render());
  ASSERT_FALSE(start.empty());
  testing_support::KeepPicture(view, "mg_mgagatha_start.png");

  testing_support::GroupsRig lit;
  GroupsModel::Layout half = GroupsModel::kDefault;
  for (int g : {1, 2, 3}) half[g - 1] = GroupsModel::kWin[g - 1];
  lit.EnterSaved(platform::Value{{"state", testing_support::GroupsRig::Layout(half)}});
  ASSERT_EQ(lit.LitLines(), 5);
  presenter::OffscreenView lit_view(lit.platform());
  ASSERT_TRUE(lit_view.Ok());
  EXPECT_GT(testing_support::DifferingPixels(start, testing_support::SampledPixels(lit_view.Render())),
            100);
  testing_support::KeepPicture(lit_view, "mg_mgagatha_lines_lit.png");
}

}  // namespace
}  // namespace game::levelext
