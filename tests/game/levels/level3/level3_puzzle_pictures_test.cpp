// Chapter 3's in-room puzzles drawn headless, as a player without art sees
// them: the runes on the windowsill, the blackthorn's pairs and the ghostly
// stone's swap. With HOG_TEST_PICTURES set, the pictures are written there.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"
#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"
#include "game/levels/level3/rm_tower/tower_moves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::RoomChapterRig;

void Draw(RoomChapterRig& rig, const std::string& name) {
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_GT(testing_support::LitPixels(view.Render()), 0) << name;
  testing_support::KeepPicture(view, name);
}

TEST(Level3PuzzlePictures, TheWindowsillTheBlackthornAndTheGhostlyStoneAreDrawn) {
  {
    RoomChapterRig rig{testing_support::RheasRoomSetup()};
    testing_support::BeginAtRunes(rig);
    rig.OpenZone("windowsillofpotions");
    rig.Wait(3.0);
    Draw(rig, "rm_rheasroom_windowsill_runes.png");
  }
  {
    RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
    testing_support::BeginAtPairs(rig);
    rig.OpenZone("blackthorn");
    rig.Wait(3.0);
    Draw(rig, "rm_mediumsroom3_blackthorn_pairs.png");
  }
  {
    RoomChapterRig rig{testing_support::TowerSetup()};
    testing_support::BeginAtSwap(rig);
    rig.Wait(3.0);
    Draw(rig, "rm_tower_ghostlystone_swap.png");
  }
}

}  // namespace
