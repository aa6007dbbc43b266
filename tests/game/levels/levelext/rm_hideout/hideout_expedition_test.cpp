// The hideout replayed whole under the expedition's "exp": every zone gate
// gone, the scene's gate gone with its win, and no music,
// potion, eyes or waking book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::HideoutSetup;
using testing_support::RoomChapterRig;

// Launches "exp" on a new profile, replaces the inventory calls, replays the finished room and
// then checks what is left in the scene and what was played.
TEST(HideoutExpeditionTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  RoomChapterRig rig{HideoutSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  const std::vector<std::string> gates = {"gzz_hideout_mirrorofreturn", "gzz_hideout_oven",
                                          "gzz_hideout_chainedlibrary", "gzz_hideout_creaturecorner"};
  // The gates are asserted before the replay, since their absence afterwards proves nothing unless
  // they stood there first.
  for (const std::string& gate : gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  game::Hubs& hubs = rig.hubs();
  // Set before the replay, which may then add items without a real inventory. The one effect kept
  // is deleting the scene object named in the options; an absent or empty name deletes nothing.
  hubs.interface.InventoryItemAdd = [&rig](const std::string&, const game::InventoryAddOptions& o) {
    if (o.object && !o.object->empty()) rig.scene().Delete(*o.object);
  };
  hubs.interface.InventoryItemRemove = [](const std::string&) {};
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(
      rig, {.chapter = "levelext", .room = "rm_hideout", .piece = 23}));
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate << " after";
  EXPECT_FALSE(rig.Exists("gho_hideout_hoknowledge"));
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_agatha_potion"), 0);
  EXPECT_EQ(rig.Plays("aud_see_books"), 0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_hideout");
  // A replayed step that reached for an object already gone would be logged by the room, so the
  // count must stay at zero.
  EXPECT_EQ(rig.LogCount("rm_hideout: no object"), 0);
}

}  // namespace
