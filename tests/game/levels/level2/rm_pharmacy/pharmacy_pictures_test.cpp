// The pharmacy drawn headless, as a player without art sees it: the room's
// first state, and the fridge zone with its gear lock before and after a
// press. With HOG_TEST_PICTURES set, the pictures are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/rm_pharmacy/pharmacy_moves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::PharmacySetup;
using testing_support::RoomChapterRig;

TEST(PharmacyPictures, TheRoomAndTheFridgeWithItsLockAreDrawn) {
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_first.png");
  rig.OpenZone("fridge2");
  rig.Wait(1.0);
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_lock.png");
  Press(rig, 1);
  testing_support::KeepPicture(view, "rm_pharmacy_fridge2_one_press.png");
}

// The words the frame drew that start with `word`, left to right.
std::vector<std::string> ReadLeftToRight(presenter::OffscreenView& view, const std::string& word) {
  view.Render();
  std::vector<presenter::ShownWord> found;
  for (const presenter::ShownWord& w : view.Scene()->Words())
    if (w.kind == presenter::ShownWord::Kind::Label && w.text.starts_with(word)) found.push_back(w);
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.shape.Center().x < b.shape.Center().x; });
  std::vector<std::string> out;
  for (const presenter::ShownWord& w : found) out.push_back(w.text);
  return out;
}

// A square gear turned by a quarter looks unturned: each gear reads the
// position it stands in, after each move, and the one it belongs in.
TEST(PharmacyPictures, EachGearReadsWhereItStandsAndWhereItBelongs) {
  using Words = std::vector<std::string>;
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  rig.OpenZone("fridge2");
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_EQ(ReadLeftToRight(view, "Goal "), (Words{"Goal 7", "Goal 7", "Goal 7"}));
  EXPECT_EQ(ReadLeftToRight(view, "Turn "), (Words{"Turn 1", "Turn 2", "Turn 3"}));
  EXPECT_EQ(ReadLeftToRight(view, "At "), (Words{"At 0", "At 0", "At 0"}));
  Press(rig, 1);
  EXPECT_EQ(ReadLeftToRight(view, "At "), (Words{"At 1", "At 1", "At 7"}));
  Press(rig, 3);
  EXPECT_EQ(ReadLeftToRight(view, "At "), (Words{"At 2", "At 0", "At 0"}));
}

}  // namespace
