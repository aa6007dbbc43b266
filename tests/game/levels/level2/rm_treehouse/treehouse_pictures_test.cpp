// The tree house drawn headless, as a player without art sees it: its first
// state after the opening, lit again, and the tree trunk with the symbols
// and the panel. With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level2/rm_treehouse/treehouse_setup.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TreeHouseSetup;

// The share of the field's pixels that are not black.
double LitShare(presenter::OffscreenView& view) {
  SDL_Surface* s = view.Render();
  if (!s) return 0.0;
  long lit = 0;
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4) {
      const testing_support::Rgb c = testing_support::PixelAt(s, x, y);
      lit += c.r + c.g + c.b > 60;
    }
  return static_cast<double>(lit) / ((s->w / 4) * (s->h / 4));
}

TEST(TreeHousePictures, TheFirstStateIsLitAfterTheOpeningAndTheTrunkShowsItsPanel) {
  RoomChapterRig rig{TreeHouseSetup()};
  rig.Enter();
  {
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    EXPECT_GT(LitShare(view), 0.3) << "the room's colour came back after the video";
    testing_support::KeepPicture(view, "rm_treehouse_first.png");
  }
  // A new run draws on a new platform.
  rig.Reached({"use_woodspirit"});
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  SDL_Surface* picture = view.Render();
  ASSERT_NE(picture, nullptr);
  // Each of the six pair lines is drawn inside the picture, where the show put it.
  for (int line = 1; line <= 6; ++line) {
    const std::string text = "txt_int_taskminipanel_task_" + std::to_string(line);
    const auto box = rig.scene().DrawnBounds(text);
    ASSERT_TRUE(box) << text;
    EXPECT_LE(box->x + box->w, picture->w) << text;
    EXPECT_GT(
        testing_support::LitPixels(picture, {static_cast<int>(box->x), static_cast<int>(box->y),
                                             static_cast<int>(box->w), static_cast<int>(box->h)}),
        40)
        << text;
  }
  testing_support::KeepPicture(view, "rm_treehouse_treetrunk2_pairs.png");
}

}  // namespace
