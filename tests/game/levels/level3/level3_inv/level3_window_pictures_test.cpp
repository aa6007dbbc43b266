// Chapter 3's composite windows drawn headless, as a player without art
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
#include "game/levels/level3/level3_inv/level3_inv_rig.h"
#include "support/window/surface_pixels.h"

namespace {

using platform::Rect;
using testing_support::kLevel3Composites;
using testing_support::Level3Composite;
using testing_support::Level3CompositeOf;
using testing_support::Level3InvRig;

// Pixels of the rectangle that are not the dark backdrop.
int LitIn(presenter::OffscreenView& view, const Rect& r) {
  return testing_support::LitPixels(
      view.Render(), {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                      static_cast<int>(r.h)});
}

TEST(Level3WindowPictures, EachWindowDrawsItsContentAndAPlaceItsText) {
  for (const Level3Composite& item : kLevel3Composites) {
    SCOPED_TRACE(item.composite);
    Level3InvRig rig;
    rig.Begin();
    rig.GetAll(item);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    const Rect field{0, 0, 1366, 768};
    const int room = LitIn(view, field);
    ASSERT_TRUE(rig.Open(item.composite));
    const int window = LitIn(view, field);
    EXPECT_GT(window, room + 100000);
    testing_support::KeepPicture(view, "level3_inv_" + item.composite + ".png");
    // The first place's reaction and text.
    const std::string& part = item.parts.front();
    ASSERT_TRUE(rig.platform().Click("obj_" + item.composite + "_use_" + part));
    rig.Wait(1.5);
    EXPECT_GT(LitIn(view, field), window);
    testing_support::KeepPicture(view, "level3_inv_" + item.composite + "_text.png");
    // Every part in: the result stands in the window.
    for (const std::string& p : item.parts)
      ASSERT_TRUE(rig.Drop("inv_" + p, "obj_" + item.composite + "_use_" + p, 4.0)) << p;
    testing_support::KeepPicture(view, "level3_inv_" + item.composite + "_built.png");
  }
}

}  // namespace
