// Two end-of-sequence forms on the workshop fixture room: a reaction that
// shows its animation in place of the object it redraws and swaps back
// before the unlock, and an end state that tints an object, which a reload
// gives again; a reaction drawn as a video, which plays to its end under
// the lock.
#include <gtest/gtest.h>

#include <string>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

TEST(RoomFormsTest, AReactionStandsInForTheObjectItRedrawsUntilItEnds) {
  RoomRig rig;
  rig.Begin();
  rig.Click("obj_workshop_cupboard", 0.1);
  EXPECT_EQ(rig.Alpha("anm_workshop_cupboard_hh"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_workshop_cupboard"), 0.0);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(1.0);
  EXPECT_EQ(rig.Alpha("anm_workshop_cupboard_hh"), 0.0);
  EXPECT_EQ(rig.Alpha("spr_workshop_cupboard"), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

TEST(RoomFormsTest, AReactionDrawnAsAVideoPlaysItToItsEndUnderTheLock) {
  RoomRig rig([](game::RoomSpec& spec) {
    for (game::ReactionSpec& reaction : spec.reactions)
      if (reaction.place == "obj_workshop_cupboard") {
        reaction.anim = "vid_workshop_film";
        reaction.sound = "aud_cupboard_film";
        reaction.in_place_of.clear();
      }
  });
  rig.Begin();
  const auto sounds = [&rig] {
    int n = 0;
    for (const std::string& line : rig.platform().sound().Journal())
      n += line.find("play sfx audio/level1/aud_cupboard_film") != std::string::npos ? 1 : 0;
    return n;
  };
  rig.Click("obj_workshop_cupboard", 0.1);
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_workshop_film"));
  EXPECT_EQ(rig.Alpha("vid_workshop_film"), 1.0);
  EXPECT_EQ(sounds(), 1);
  rig.Wait(1.0);
  EXPECT_FALSE(rig.InputFree()) << "the film runs two seconds";
  rig.Wait(1.5);
  EXPECT_FALSE(rig.platform().videos().IsPlaying("vid_workshop_film"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.IsDone("see_film")) << "a reaction sets no progress";
}

TEST(RoomFormsTest, ATintIsAnEndStateThatAReloadGivesAgain) {
  RoomRig rig;
  rig.Begin();
  rig.Click("obj_workshop_clk_lamp", 2.0);
  rig.Wait(3.0);
  ASSERT_TRUE(rig.IsDone("see_film"));
  for (platform::Num n : {platform::Num::color_r, platform::Num::color_g, platform::Num::color_b})
    EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", n), 0.5);
  rig.Quit();
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", platform::Num::color_g), 0.5);
}

}  // namespace
