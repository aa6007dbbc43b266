// The rows the runner derives on the workshop: the reactions of use places,
// the parts of a multi-part item, the collectible and a mini-game's rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// Each test gets a rig of its own that has already begun. Tests that go through several cases
// build a further rig per case.
class RoomRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }

  RoomRig rig_;
};

TEST_F(RoomRowsTest, OnlyTheUsePlacesThatReactPlayAReaction) {
  struct Case {
    const char* place;
    bool in_zone;
    // How many times the glow sound is expected after one click on the place.
    int glows;
  };
  for (const Case& c :
       {Case{"obj_bench_use_hammer", true, 1}, Case{"obj_workshop_use_nail", false, 0}}) {
    SCOPED_TRACE(c.place);
    // A new rig for each case, so a glow counted for the hammer's place cannot show up in the
    // nail's count.
    RoomRig rig;
    rig.Begin();
    if (c.in_zone) rig.OpenZone("gzz_workshop_bench");
    rig.Click(c.place, 2.0);
    EXPECT_EQ(rig.Sounds("aud_glow"), c.glows);
  }
}

// The hook reads both pictures' alpha at the moment of the count. A picture shown after the count
// would give 0 and 1 instead of the expected 1 and 2.
TEST_F(RoomRowsTest, EachPartShowsItsPictureInTheOneItemBeforeItIsCounted) {
  std::vector<std::string> counted;
  std::vector<double> shown_at_count;
  rig_.hubs().common_impl.CountInv = [&](const std::string& slot) {
    counted.push_back(slot);
    // The sum says how many of the two parts show: 1.0 after the first part, 2.0 after the second.
    shown_at_count.push_back(rig_.Alpha("spr_gear12") + rig_.Alpha("spr_gear22"));
  };
  rig_.Click("spr_workshop_gear22", 1.5);
  EXPECT_TRUE(rig_.Has("inv_gear22"));
  EXPECT_EQ(rig_.Alpha("spr_gear22"), 1.0);
  EXPECT_EQ(rig_.Alpha("spr_gear12"), 0.0) << "only the part taken shows";
  rig_.Click("spr_workshop_gear12", 1.5);
  EXPECT_EQ(rig_.Alpha("spr_gear12"), 1.0);
  // Both parts are counted on the slot of `gear22`, although the second click takes `gear12`.
  EXPECT_EQ(counted, (std::vector<std::string>{"gear22", "gear22"}));
  EXPECT_EQ(shown_at_count, (std::vector<double>{1.0, 2.0}));
  EXPECT_TRUE(rig_.IsDone("get_gear12"));
}

TEST_F(RoomRowsTest, TheCollectiblesPictureTakesItAndGoesWithItsEvent) {
  std::vector<std::string> taken;
  rig_.hubs().common_impl.GetCollectItem = [&](const std::string& c) { taken.push_back(c); };
  rig_.Click("spr_workshop_collect");
  EXPECT_EQ(taken, std::vector<std::string>{"get_collect_item_1_1"});
  EXPECT_TRUE(rig_.Exists("spr_workshop_collect"));
  rig_.Fire("get_collect_item_1_1");
  rig_.Wait(0.5);
  EXPECT_FALSE(rig_.Exists("spr_workshop_collect"));
}

// Both orders are played, since the gate must depend on the two rewards together and not on which
// one comes last.
TEST_F(RoomRowsTest, TheGateToAMiniGameGoesOnceEveryRewardIsTakenInAnyOrder) {
  struct Case {
    const char* first;
    const char* first_picture;
    const char* second;
  };
  for (const Case& c : {Case{"get_bolt", "spr_workshop_lathe_bolt", "get_key"},
                        Case{"get_key", "spr_workshop_lathe_key", "get_bolt"}}) {
    SCOPED_TRACE(c.first);
    RoomRig rig;
    rig.Begin();
    rig.Fire(c.first);
    rig.Wait(0.5);
    // The taken reward's own picture goes at once, while the gate waits for the other reward.
    EXPECT_FALSE(rig.Exists(c.first_picture));
    EXPECT_TRUE(rig.Exists("gmg_workshop_lathe")) << "one reward still lies there";
    rig.Fire(c.second);
    rig.Wait(0.5);
    EXPECT_FALSE(rig.Exists("spr_workshop_lathe_bolt"));
    EXPECT_FALSE(rig.Exists("spr_workshop_lathe_key"));
    EXPECT_FALSE(rig.Exists("gmg_workshop_lathe"));
  }
}

}  // namespace
