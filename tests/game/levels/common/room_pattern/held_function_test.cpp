// A function of an animation on the workshop fixture room: the step plays
// it, later plays keep it, and the end state holds it at a frame.
#include <gtest/gtest.h>

#include <string>

#include "support/room/room_rig.h"

namespace {

using namespace game::steps;
using testing_support::RoomRig;

constexpr const char* kLamp = "anm_workshop_clk_lamp";

class HeldFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    platform::Object* lamp = rig_.scene().Find(kLamp);
    ASSERT_NE(lamp, nullptr);
    lamp->anim_frames = 400;
    lamp->anim_functions = platform::Value::parse(
        R"({"DoAnim": {"from": 0, "to": 29}, "swing": {"from": 100, "to": 159}})");
  }
  int Frame() { return static_cast<int>(rig_.scene().GetNum(kLamp, platform::Num::frame)); }
  std::string Function() {
    const platform::Object* lamp = rig_.scene().Find(kLamp);
    return lamp ? lamp->Get(platform::Str::anim_tag) : std::string();
  }
  RoomRig rig_;
};

TEST_F(HeldFunctionTest, TheStepPlaysTheNamedFunctionWithItsSoundAndWaitsForIt) {
  rig_.Run([&] {
    rig_.workshop().RunSteps({PlayFunction(kLamp, "swing", "aud_swing"), Sfx("audio/aud_swung")});
  });
  EXPECT_EQ(rig_.Sounds("aud_swing"), 1);
  EXPECT_EQ(rig_.Sounds("aud_swung"), 0);
  rig_.Wait(0.5);
  EXPECT_GE(Frame(), 100);
  rig_.Wait(1.0);
  EXPECT_EQ(Frame(), 159);
  EXPECT_EQ(rig_.Sounds("aud_swung"), 1);
  // A plain play later plays the function the object took.
  rig_.Run([&] { rig_.workshop().RunSteps({Play(kLamp)}); });
  rig_.Wait(0.2);
  EXPECT_GE(Frame(), 100);
}

TEST_F(HeldFunctionTest, TheEndStateTakesTheFunctionAndHoldsTheFrame) {
  rig_.Run([&] { game::ApplyEndState(rig_.world(), {game::FunctionAt(kLamp, "swing", 300)}); });
  EXPECT_EQ(Function(), "swing");
  EXPECT_EQ(Frame(), 300);
  EXPECT_EQ(rig_.scene().GetNum(kLamp, platform::Num::alp), 1.0);
  rig_.Wait(1.0);
  EXPECT_EQ(Frame(), 300);
  EXPECT_EQ(rig_.LogCount("FunctionAt"), 0);
}

TEST_F(HeldFunctionTest, AFunctionPlayedOnceIsPutBackAtFrameZeroBeforeTheNextStep) {
  rig_.Run([&] {
    rig_.workshop().RunSteps({PlayFunctionBack(kLamp, "swing", "DoAnim"), Sfx("audio/aud_swung")});
  });
  rig_.Wait(0.5);
  EXPECT_EQ(Function(), "swing");
  EXPECT_GE(Frame(), 100);
  EXPECT_EQ(rig_.Sounds("aud_swung"), 0);
  rig_.Wait(1.0);
  EXPECT_EQ(Function(), "DoAnim");
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(rig_.Sounds("aud_swung"), 1);
  // Its later plays are its own function's again.
  rig_.Run([&] { rig_.workshop().RunSteps({Play(kLamp)}); });
  rig_.Wait(0.2);
  EXPECT_LT(Frame(), 30);
}

}  // namespace
