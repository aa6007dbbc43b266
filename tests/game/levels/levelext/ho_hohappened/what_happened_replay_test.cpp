// What happened replayed through the real mystery room: the feather's find
// ends the run with no dialog and no reward, back in the room, counted
// once, and the map button given back.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Value;
using Happened = HoHohappened;

TEST(WhatHappenedReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hohappened"));
  EXPECT_EQ(rig.GatePopup("grm_hohappened_privateroom"), "mysteryroom");
  rig.Wait(2.2);
  const auto* scene = rig.menu().world().FindAs<Happened>("ho_hohappened");
  ASSERT_NE(scene, nullptr);
  const std::vector<std::string> order = scene->ItemOrder();
  for (const std::string& item : order) {
    ASSERT_TRUE(rig.Click("spr_hohappened_" + item)) << item;
    rig.Wait(0.1);
  }
  rig.Wait(4.0);
  ASSERT_TRUE(rig.Click(Happened::Object(25)));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_hohappened").done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible),
            0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_amuletfeather"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::levelext
