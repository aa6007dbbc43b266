// The spirits room on the game's assets: the first visit.
#include <gtest/gtest.h>

#include "support/spirits_rig.h"

namespace {

using testing_support::SpiritsRig;

TEST(SpiritsRoomTest, TheFirstVisitRemovesTheWayBackAndLocksTheMap) {
  SpiritsRig rig;
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_spiritsroom"));
  EXPECT_FALSE(rig.Exists("grm_spiritsroom_castlekitchen"));
  EXPECT_GE(rig.Sounds("aud_spiritsroom_env"), 1);
  rig.Quit();
  EXPECT_FALSE(rig.Exists("grm_spiritsroom_castlekitchen")) << "after a reload too";
}

}  // namespace
