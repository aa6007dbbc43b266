// The death funnel replayed through the real mystery room: no carpet stage
// and its line never dimmed, the exit back to the room, and the last find
// ends the run with no dialog and no reward, counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using Funnel = HoHodeathfunnel;

TEST(DeathFunnelReplayTest, TheMysteryRoomReplayHasNoCarpetAndEndsWithoutDialogOrReward) {
  testing_support::ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hodeathfunnel"));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_EQ(rig.GatePopup("grm_hodeathfunnel_timelessness"), "mysteryroom");
  EXPECT_FALSE(scene.Exists(FunnelStages::kCover));
  EXPECT_DOUBLE_EQ(scene.GetNum(Funnel::Line(4), Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(scene.GetNum(Funnel::Line(7), Num::alp), Funnel::kDimmed);
  for (int n = 1; n <= 11; ++n) {
    ASSERT_TRUE(rig.Click(Funnel::Object(n))) << n;
    rig.Wait(n == 6 || n == 7 ? 1.5 : 0.1);
  }
  rig.Wait(1.5);
  ASSERT_TRUE(rig.menu().rig().Drop(FunnelStages::kKey, FunnelStages::kKeyPlace, 1.2));
  ASSERT_TRUE(rig.Click(FunnelStages::kLightning));
  rig.Wait(2.5);
  ASSERT_TRUE(rig.Click(Funnel::Object(12)));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_hodeathfunnel").done, 0);
  EXPECT_EQ(scene.GetNum("obj_int_dialog_ho_impl", Num::visible), 0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_diamondpendant"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::levelext
