// The sequel teaser: zoom and leaf through the screenshots, clicks during a
// transition refused, and rate and feedback recorded before the main menu.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/menu/rm_sequel/sequel_room.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MenuWorldRig;

class SequelRoomTest : public testing::Test {
 protected:
  SequelRoomTest() : rig_({.rooms = {"rm_sequel"}}) {
    rig_.Boot();
    rig_.Enter("rm_sequel");
  }
  sequel::SequelRoom& Room() { return *rig_.world().FindAs<sequel::SequelRoom>("rm_sequel"); }
  double Scale(int n) {
    return rig_.platform().scene().GetNum("spr_sequel_screen_" + std::to_string(n), Num::scale_x);
  }
  std::size_t Clicks() {
    std::size_t n = 0;
    for (const std::string& line : rig_.platform().sound().Journal())
      if (line.find("aud_click_menu") != std::string::npos &&
          line.find("play") != std::string::npos)
        ++n;
    return n;
  }

  MenuWorldRig rig_;
};

TEST_F(SequelRoomTest, ZoomAndLeafWrapAndRefuseClicksDuringATransition) {
  rig_.Click("spr_sequel_screen_3", 0.05);
  EXPECT_TRUE(Room().Sliding());
  const std::size_t clicks = Clicks();
  rig_.Click("spr_sequel_screen_1", 0.0);
  EXPECT_EQ(Clicks(), clicks);  // not even the click sound
  rig_.rig().Wait(0.5);
  EXPECT_FALSE(Room().Sliding());
  rig_.rig().Wait(0.5);  // taps stay blocked a little longer than the zoom
  EXPECT_EQ(Room().ScreenCurrent(), 3);
  EXPECT_DOUBLE_EQ(Scale(3), 1.0);

  rig_.Click("btn_sequel_arrow_right", 0.2);
  EXPECT_EQ(Room().ScreenCurrent(), 1);  // 3 wraps to 1
  rig_.Click("btn_sequel_arrow_right", 0.0);
  EXPECT_EQ(Room().ScreenCurrent(), 1);  // refused while it leafs
  rig_.rig().Wait(1.5);
  EXPECT_DOUBLE_EQ(Scale(1), 1.0);
  EXPECT_DOUBLE_EQ(Scale(3), 0.3);
  rig_.Click("btn_sequel_arrow_left", 1.5);
  EXPECT_EQ(Room().ScreenCurrent(), 3);  // 1 wraps back to 3
  rig_.Click("btn_sequel_arrow_left", 1.5);
  EXPECT_EQ(Room().ScreenCurrent(), 2);

  // Zooming out puts the screenshot back on the pile.
  EXPECT_FALSE(Room().Sliding());
  EXPECT_TRUE(rig_.Click("spr_sequel_screen_2", 1.0));
  EXPECT_DOUBLE_EQ(Scale(2), 0.3);
  EXPECT_DOUBLE_EQ(rig_.platform().scene().GetNum("spr_sequel_screen_2", Num::pos_y), 400.0);
}

TEST_F(SequelRoomTest, RateAndFeedbackAreAskedAndTheMenuFollowsAtOnce) {
  for (const auto& [button, call] :
       {std::pair{"btn_sequel_rate", sequel::SequelRoom::kRate},
        std::pair{"btn_sequel_feedback", sequel::SequelRoom::kFeedback}}) {
    rig_.Enter("rm_sequel");
    rig_.platform().bridge().ClearJournal();
    rig_.Click(button, 2.0);
    EXPECT_EQ(rig_.platform().bridge().Count(call), 1u) << button;
    EXPECT_EQ(rig_.rig().room().GetCurrent(), "rm_menu") << button;
  }
  rig_.Enter("rm_sequel");
  rig_.Click("btn_sequel_back", 2.0);
  EXPECT_EQ(rig_.rig().room().GetCurrent(), "rm_menu");
}

}  // namespace
}  // namespace game
