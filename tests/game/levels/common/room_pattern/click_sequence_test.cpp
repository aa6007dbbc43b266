// Ordered clicks on the workshop's bench knobs (order 3, 1, 2): the area
// moves to the knob due next, decoys restart the order, the stage is saved
// after every click and shown again at the zone's next opening, a saved
// stage the order cannot pass through starts over, and the last right click
// opens the drawer under the lock before the event is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;
using Stage = std::vector<int>;

class ClickSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    rig_.OpenZone("gzz_workshop_bench");
  }
  Stage Lights() {
    Stage out;
    for (int k = 1; k <= 3; ++k) out.push_back(rig_.Alpha("spr_bench_knob_" + std::to_string(k)) > 0.5);
    return out;
  }
  platform::Vec2 Target() {
    return {rig_.scene().GetNum("obj_bench_clk_knobs", platform::Num::pos_x),
            rig_.scene().GetNum("obj_bench_clk_knobs", platform::Num::pos_y)};
  }
  platform::Value Saved() { return rig_.Entry("clk_knobs").extra["stage"]; }
  void Right(int times) {
    for (int i = 0; i < times; ++i) rig_.Click("obj_bench_clk_knobs", 0.2);
  }

  RoomRig rig_;
};

TEST_F(ClickSequenceTest, TheRightOrderOpensUnderTheLockThenTheEventIsDone) {
  EXPECT_EQ(Saved(), (platform::Value{0, 0, 0, 0})) << "an opening while live shows the start";
  Right(1);
  EXPECT_EQ(Lights(), (Stage{0, 0, 1}));
  EXPECT_EQ(Target().x, -80.0);
  Right(1);
  EXPECT_EQ(Lights(), (Stage{1, 0, 1}));
  EXPECT_EQ(Target().x, -30.0);
  // Knob 3 lit switches off decoy 1 (knob 1, passed), knob 1 decoy 2 (due next).
  EXPECT_FALSE(rig_.Input("obj_bench_clk_knobs_fake_1"));
  EXPECT_FALSE(rig_.Input("obj_bench_clk_knobs_fake_2"));
  rig_.platform().Click("obj_bench_clk_knobs");
  rig_.Wait(0.1);
  EXPECT_EQ(Saved(), (platform::Value{1, 1, 1, 3})) << "saved at once, while the drawer opens";
  EXPECT_FALSE(rig_.InputFree());
  EXPECT_FALSE(rig_.IsDone("clk_knobs"));
  rig_.Wait(1.0);
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_TRUE(rig_.IsDone("clk_knobs"));
  EXPECT_EQ(rig_.scene().GetNum("anm_bench_knobs_open", platform::Num::frame), 29.0);
  EXPECT_FALSE(rig_.Input("obj_bench_clk_knobs"));
  EXPECT_EQ(rig_.Sounds("aud_knobs_open"), 1);
  // One knob sound per showing: the zone's opening and three clicks.
  EXPECT_EQ(rig_.Sounds("aud_clk_knob"), 4);
}

TEST_F(ClickSequenceTest, ADecoyLightsItsOwnKnobAloneAndSendsTheAreaBack) {
  struct Case {
    int right;  // right clicks before the decoy
    const char* decoy;
    Stage lights;
  };
  for (const Case& c : {Case{1, "obj_bench_clk_knobs_fake_2", {0, 1, 0}},
                        Case{0, "obj_bench_clk_knobs_fake_1", {1, 0, 0}}}) {
    SCOPED_TRACE(c.decoy);
    Right(c.right);
    rig_.Click(c.decoy, 0.2);
    EXPECT_EQ(Lights(), c.lights);
    EXPECT_EQ(Target().x, 20.0);
    EXPECT_TRUE(rig_.Input("obj_bench_clk_knobs_fake_1"));
    EXPECT_TRUE(rig_.Input("obj_bench_clk_knobs_fake_2"));
    EXPECT_EQ(Saved().back(), 0);
    // The right click then starts the order again from its first knob.
    Right(1);
    EXPECT_EQ(Lights(), (Stage{0, 0, 1}));
    // Knob 3 lit has switched decoy 1 off; decoy 2 restarts the order.
    EXPECT_FALSE(rig_.Input("obj_bench_clk_knobs_fake_1"));
    rig_.Click("obj_bench_clk_knobs_fake_2", 0.2);
  }
  EXPECT_FALSE(rig_.IsDone("clk_knobs"));
}

TEST_F(ClickSequenceTest, TheStageComesBackAfterTheZoneClosesAndAfterAReload) {
  Right(2);
  rig_.CloseZone();
  rig_.Quit();
  const int knob_sounds = rig_.Sounds("aud_clk_knob");
  rig_.OpenZone("gzz_workshop_bench");
  EXPECT_EQ(Lights(), (Stage{1, 0, 1}));
  EXPECT_EQ(Target().x, -30.0);
  EXPECT_FALSE(rig_.Input("obj_bench_clk_knobs_fake_2"));
  EXPECT_EQ(rig_.Sounds("aud_clk_knob"), knob_sounds + 1);
  Right(1);
  rig_.Wait(1.5);
  EXPECT_TRUE(rig_.IsDone("clk_knobs"));
}

TEST_F(ClickSequenceTest, ASavedStageTheOrderNeverPassesThroughStartsOver) {
  const std::vector<platform::Value> bad = {
      {1, 1, 0, 2},        // lit, but not the right run of two
      {0, 0, 1},           // too short
      {0, 0, 1, 1, 0},     // too long
      {0, 0, 1, 1.5},      // not whole
      {0, 0, "1", 1},      // not a number
      platform::Value("0,0,1,1"),
      {0, 0, 1, 7}};
  for (const platform::Value& stage : bad) {
    SCOPED_TRACE(stage.dump());
    rig_.CloseZone();
    const int traces = rig_.LogCount("starts over");
    rig_.Run([&] { rig_.Entry("clk_knobs").extra["stage"] = stage; });
    rig_.OpenZone("gzz_workshop_bench");
    EXPECT_EQ(rig_.LogCount("starts over"), traces + 1);
    EXPECT_EQ(Saved(), (platform::Value{0, 0, 0, 0}));
    EXPECT_EQ(Lights(), (Stage{0, 0, 0}));
    EXPECT_EQ(Target().x, 20.0);
  }
}

}  // namespace
