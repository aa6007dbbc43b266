// The apprentice game replayed through the real mystery room of the menu
// world: each stage skipped, the changes with their waits and fades but no
// words, the win back in the mystery room, counted once.
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level2/level2_table.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

TEST(ApprenticeReplayTest, StagesChangeWithoutWordsAndTheWinReturnsToTheMysteryRoom) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", "mg_mgpharmacistapprentice"));
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(rig.PressSkip());
    // The skip's glides, the 1 s wait, the 1 s fade-out and the 1 s fade-in.
    rig.Wait(6.0);
  }
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), 1);
  EXPECT_FALSE(rig.IsDone("win_mgpharmacistapprentice"));
  for (int n : {3, 4, 5}) {
    const std::string portrait = "dlg_mgpharmacistapprentice_pharmacist" + std::to_string(n);
    EXPECT_NE(rig.menu().rig().scene().ParentName(portrait), "int_dialog_character_impl");
  }
  EXPECT_EQ(rig.menu().rig().Sounds("_1_voc"), 0);
  EXPECT_EQ(rig.menu().rig().Sounds("audio/aud_win_mg"), 0);
}

}  // namespace
}  // namespace game::level2
