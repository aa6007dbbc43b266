/*
 * Begins a game from a saved start record and, with no input but a wait, checks the room entered
 * and the opening event.
 */
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/level2_play.h"

namespace {

TEST(Level2PlayStart, TheRecordChapterOneLeavesEntersTheSquare) {
  testing_support::PlayRig rig(testing_support::Level2PlaySetup());
  rig.BeginSaved(testing_support::Level2StartRecord(rig));
  rig.Wait(3.0);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), "rm_villagesquare");
  EXPECT_TRUE(rig.IsDone("beg_level2"));
}

}  // namespace
