// The end-state forms on the workshop fixture room: a picture change,
// visibility and activity apart from alpha, an angle on MoveTo, and the
// looping idle, also as a replay rebuilds it.
#include <gtest/gtest.h>

#include <string>

#include "game/shared/hubs.h"
#include "support/room/room_rig.h"

namespace {

using platform::Num;
using testing_support::RoomRig;

constexpr const char* kStamp = "anm_workshop_stamp";

class EndStateFormsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }
  void Apply(const game::EndState& end) {
    rig_.Run([&] { game::ApplyEndState(rig_.world(), end); });
  }
  double Get(const std::string& object, Num n) { return rig_.scene().GetNum(object, n); }
  RoomRig rig_;
};

TEST_F(EndStateFormsTest, PictureVisibilityActivityAndAngleLeaveAlphaAlone) {
  const std::string sheet = "spr_workshop_sheet";
  Apply({game::Picture(sheet, "assets/levels/level1/rm_workshop/sheet_full"),
         game::Visible(sheet, false), game::Deactivate(sheet),
         game::MoveTo(sheet, 40.0, 50.0, 0.97)});
  const platform::Object* o = rig_.scene().Find(sheet);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Get(platform::Str::res), "assets/levels/level1/rm_workshop/sheet_full");
  EXPECT_EQ(Get(sheet, Num::visible), 0.0);
  EXPECT_EQ(Get(sheet, Num::active), 0.0);
  EXPECT_EQ(Get(sheet, Num::input), 1.0) << "activity apart from input";
  EXPECT_EQ(Get(sheet, Num::alp), 1.0);
  EXPECT_EQ(Get(sheet, Num::pos_x), 40.0);
  EXPECT_EQ(Get(sheet, Num::pos_y), 50.0);
  EXPECT_DOUBLE_EQ(Get(sheet, Num::ang), 0.97);
  // A plain MoveTo keeps the angle it found.
  Apply({game::MoveTo(sheet, 10.0, 20.0), game::Visible(sheet, true)});
  EXPECT_DOUBLE_EQ(Get(sheet, Num::ang), 0.97);
  EXPECT_EQ(Get(sheet, Num::visible), 1.0);
  // Missing objects are left alone without a trace of the end state.
  Apply({game::Picture("spr_workshop_gone", "x"), game::Deactivate("spr_workshop_gone")});
  EXPECT_FALSE(rig_.Exists("spr_workshop_gone"));
}

// A note that no longer opens stays drawn where it lies.
TEST_F(EndStateFormsTest, InputOffLeavesTheObjectDrawnAndActive) {
  const std::string sheet = "spr_workshop_sheet";
  Apply({game::InputOff(sheet)});
  EXPECT_EQ(Get(sheet, Num::input), 0.0);
  EXPECT_EQ(Get(sheet, Num::active), 1.0);
  EXPECT_EQ(Get(sheet, Num::alp), 1.0);
  Apply({game::InputOff("spr_workshop_gone")});
  EXPECT_FALSE(rig_.Exists("spr_workshop_gone"));
}

TEST_F(EndStateFormsTest, AVideoAtItsFrameStandsThereShown) {
  Apply({game::AtFrame("vid_workshop_film", 45)});
  EXPECT_DOUBLE_EQ(rig_.platform().videos().Position("vid_workshop_film"), 1.5);
  EXPECT_FALSE(rig_.platform().videos().IsPlaying("vid_workshop_film"));
  EXPECT_EQ(Get("vid_workshop_film", Num::alp), 1.0);
}

TEST_F(EndStateFormsTest, ALoopRunsItsFunctionRoundAndRoundAndSurvivesTheReplay) {
  Apply({game::LoopFunction(kStamp, "idle")});
  EXPECT_EQ(Get(kStamp, Num::alp), 1.0);
  for (int i = 0; i < 6; ++i) {
    rig_.Wait(0.3);
    EXPECT_GE(Get(kStamp, Num::frame), 90.0);
    EXPECT_TRUE(rig_.platform().anims().IsPlaying(kStamp));
  }
  // Set again, it goes on without starting over.
  const double before = Get(kStamp, Num::frame);
  Apply({game::LoopFunction(kStamp, "idle")});
  EXPECT_EQ(Get(kStamp, Num::frame), before);
}

TEST_F(EndStateFormsTest, ALoopOnAFunctionThatEndsLeavesTheFrame) {
  Apply({game::AtFrame(kStamp, 10), game::Loop(kStamp)});
  rig_.Wait(0.5);
  EXPECT_EQ(Get(kStamp, Num::frame), 10.0);
  EXPECT_FALSE(rig_.platform().anims().IsPlaying(kStamp));
}

TEST_F(EndStateFormsTest, AReloadAfterTheStampRebuildsTheIdle) {
  rig_.Run([&] { rig_.hubs().cmn.SetEventDone("clk_lamp"); });
  rig_.Click("obj_workshop_use_ink", 2.0);
  ASSERT_TRUE(rig_.IsDone("clk_stamp"));
  rig_.Quit();
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.platform().anims().IsPlaying(kStamp));
  EXPECT_GE(Get(kStamp, Num::frame), 90.0);
  EXPECT_TRUE(rig_.IsDone("see_afterstamp"));
}

}  // namespace
