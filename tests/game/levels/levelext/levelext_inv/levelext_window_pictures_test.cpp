// The bonus chapter's composite windows drawn headless, as a player without
// art sees them: each window's content stands out over the dimmed room, a
// place's black-bar text is drawn, and the finished window shows its
// result. With HOG_TEST_PICTURES set, the pictures are written there.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/levelext/levelext_inv/levelext_inv_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using platform::Rect;
using testing_support::kLevelextComposites;
using testing_support::LevelextComposite;
using testing_support::LevelextInvRig;

// Pixels of the rectangle that are not the dark backdrop.
int LitIn(presenter::OffscreenView& view, const Rect& r) {
  return testing_support::LitPixels(
      view.Render(), {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                      static_cast<int>(r.h)});
}

TEST(LevelextWindowPictures, EachWindowDrawsItsContentAPlacesTextAndItsFinish) {
  for (const LevelextComposite& item : kLevelextComposites) {
    SCOPED_TRACE(item.composite);
    LevelextInvRig rig;
    rig.Begin();
    rig.GetAll(item);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    const Rect field{0, 0, 1366, 768};
    const int room = LitIn(view, field);
    ASSERT_TRUE(rig.Open(item.composite));
    const int window = LitIn(view, field);
    EXPECT_GT(window, room + 100000);
    testing_support::KeepPicture(view, "levelext_inv_" + item.composite + ".png");
    const std::string& part = item.parts.front().item;
    ASSERT_TRUE(rig.platform().Click(item.Place(part)));
    rig.Wait(1.5);
    EXPECT_GT(LitIn(view, field), window);
    testing_support::KeepPicture(view, "levelext_inv_" + item.composite + "_text.png");
    for (const std::string& p : item.PartNames())
      ASSERT_TRUE(rig.Drop("inv_" + p, item.Place(p), 6.0)) << p;
    for (int n = 1; item.composite == "iprheassummoning" && n <= 3; ++n) {
      rig.platform().Click("obj_iprheassummoning_clk_rheassummoning" + std::to_string(n));
      rig.Wait(2.0);
    }
    testing_support::KeepPicture(view, "levelext_inv_" + item.composite + "_built.png");
  }
}

}  // namespace
