// Chapter 2's composite windows drawn headless, as a player without art
// sees them: each window's content stands out over the dimmed room, and a
// place's black-bar text is drawn. With HOG_TEST_PICTURES set, the
// pictures are written there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "game/levels/level2/level2_inv/level2_inv_rig.h"
#include "support/window/surface_pixels.h"

namespace {

using platform::Rect;
using testing_support::kLevel2Composites;
using testing_support::Level2Composite;
using testing_support::Level2CompositeOf;
using testing_support::Level2InvRig;

// Pixels of the rectangle that are not the dark backdrop.
int LitIn(presenter::OffscreenView& view, const Rect& r) {
  return testing_support::LitPixels(
      view.Render(), {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                      static_cast<int>(r.h)});
}

TEST(Level2WindowPictures, EachWindowDrawsItsContentAndAPlaceItsText) {
  for (const Level2Composite& item : kLevel2Composites) {
    SCOPED_TRACE(item.composite);
    Level2InvRig rig;
    rig.Begin();
    rig.GetAll(item);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    const Rect field{0, 0, 1366, 768};
    const int room = LitIn(view, field);
    ASSERT_TRUE(rig.Open(item.composite));
    const int window = LitIn(view, field);
    EXPECT_GT(window, room + 100000);
    testing_support::KeepPicture(view, "level2_inv_" + item.composite + ".png");
    // The first place that takes a click from the start.
    const std::string part = item.composite == "iptar" ? "turpentine" : item.parts.front();
    ASSERT_TRUE(rig.platform().Click("obj_" + item.composite + "_use_" + part));
    rig.Wait(1.5);
    EXPECT_GT(LitIn(view, field), window);
    testing_support::KeepPicture(view, "level2_inv_" + item.composite + "_text.png");
  }
}

}  // namespace
