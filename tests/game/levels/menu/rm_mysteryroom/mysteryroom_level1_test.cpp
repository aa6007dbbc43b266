// The mystery room over chapter 1's replay lists: the carousel's wrap and
// its lock during a step, the HUD it adds to the menu world, and a
// chapter-1 mini-game played from its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/scenes/replay_rig.h"

namespace game::mysteryroom {
namespace {

using platform::Value;
using testing_support::ReplayRig;

class MysteryRoomLevel1Test : public testing::Test {
 protected:
  Value Param(const std::string& object, const char* param) {
    return rig.menu().rig().scene().GetParam(object, param);
  }
  Value Saved(const char* kind) {
    const auto& record = rig.menu().world().record().progress["scr"].mysteryroom;
    return record ? (*record)["current"][kind] : Value();
  }

  ReplayRig rig{level1::Level1Spec()};
};

TEST_F(MysteryRoomLevel1Test, ArrowsWrapAndAClickDuringTheFadeIsRefused) {
  rig.Open();
  EXPECT_EQ(Param(FrameCounter("mg"), "text_p2"), Value("3"));
  ASSERT_TRUE(rig.menu().Click(Arrow("mg", "left"), 0.1));
  EXPECT_TRUE(rig.menu().Locked());
  rig.menu().Click(Arrow("mg", "left"), 0.0);
  EXPECT_EQ(Saved("mg"), Value(1)) << "the saved index follows the end of the fade";
  rig.Wait(0.4);
  EXPECT_FALSE(rig.menu().Locked());
  EXPECT_EQ(Saved("mg"), Value(3));
  EXPECT_EQ(Param(FrameCounter("mg"), "text_p1"), Value("3"));
  EXPECT_EQ(Param(FramePicture("mg"), "res"), Value(Picture("mg", "mg_mgturningmechanism")));
  EXPECT_FALSE(rig.menu().rig().scene().Exists(FramePictureCopy("mg")));
  rig.menu().Click(Arrow("mg", "right"), 0.5);
  EXPECT_EQ(Saved("mg"), Value(1));
  for (int i = 0; i < 3; ++i) rig.menu().Click(Arrow("ho", "right"), 0.5);
  EXPECT_EQ(Saved("ho"), Value(1));
  EXPECT_EQ(Param(FramePicture("ho"), "res"), Value(Picture("ho", "ho_homediumagatha")));
}

// The menu chapter adds the effects widget and the room adds it again: one
// widget answers the hint message, at the later z order.
TEST_F(MysteryRoomLevel1Test, AnEffectsWidgetAddedAgainLeavesOneWidget) {
  rig.Open();
  platform::Platform& p = rig.menu().platform();
  ASSERT_EQ(p.bus().Count(Command_Effect_ShowHoHint), 1u);
  rig.menu().rig().Run(
      [&] { rig.menu().hubs().interface.WidgetAdd(InterfaceWidget_Effects, {.z = 21}); });
  EXPECT_EQ(p.bus().Count(Command_Effect_ShowHoHint), 1u);
  EXPECT_EQ(p.scene().GetNum("int_effects", platform::Num::pos_z), 21.0);
}

TEST_F(MysteryRoomLevel1Test, AChapterOneGamePlaysFromItsFrameWithTheSkipButtonShown) {
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", "mg_mgstash"));
  EXPECT_EQ(rig.GatePopup("grm_mgstash_spiritsroom"), "mysteryroom");
  EXPECT_NE(rig.menu().rig().scene().GetNum("obj_int_button_skip_button", platform::Num::input),
            0.0);
  ASSERT_TRUE(rig.Click("grm_mgstash_spiritsroom"));
  rig.Wait(2.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mgstash").start, 1);
}

}  // namespace
}  // namespace game::mysteryroom
