// Replay equals play: the pharmacy played half-way by injected input, the
// game closed as its window closes and started again, then the room and
// each zone played in compared with what the player saw before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_pharmacy/pharmacy_moves.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::PharmacySetup;
using testing_support::PlaySnapshot;
using testing_support::RoomChapterRig;
using testing_support::TakePlaySnapshot;

constexpr const char* kRoom = "rm_pharmacy";

// The zone opened and its snapshot taken, then closed again.
PlaySnapshot ZoneSnapshot(RoomChapterRig& rig, const std::string& zone) {
  rig.OpenZone(zone.substr(3));
  PlaySnapshot snap = TakePlaySnapshot(rig, {.room = kRoom, .zones = {zone}});
  rig.CloseZone();
  return snap;
}

TEST(PharmacyReplayTest, HalfWayThroughTheRoomAReloadShowsWhatPlayShowed) {
  RoomChapterRig rig{PharmacySetup()};
  rig.Begin();
  rig.Click("obj_pharmacy_dlg_pharmacist1", 1.0);
  rig.Click("obj_int_dialog_character_skip", 3.0);
  ASSERT_TRUE(rig.IsDone("get_bluecontroller"));
  // The glasses and the roller as their pick-ups give them; the ink from the square.
  rig.Did({"get_glasses2", "get_paintroller"});
  rig.Give({"inv_ink2"});
  rig.OpenZone("pharmacycounter");
  rig.Click("spr_pharmacycounter_redcontroller", 2.0);
  ASSERT_TRUE(rig.Has("inv_redcontroller"));
  rig.CloseZone();
  DropOn(rig, "inv_glasses2", "obj_pharmacy_use_glasses2", 3.0);
  rig.Click("obj_int_dialog_character_skip", 3.0);
  ASSERT_TRUE(rig.IsDone("dlg_pharmacist2"));
  rig.OpenZone("desk2");
  DropOn(rig, "inv_ink2", "obj_desk2_use_ink2");
  DropOn(rig, "inv_paintroller", "obj_desk2_use_paintroller");
  rig.Click("obj_desk2_use_ink2", 2.0);
  ASSERT_TRUE(rig.IsDone("clk_ink2"));
  rig.CloseZone();
  rig.OpenZone("fridge2");
  DropOn(rig, "inv_bluecontroller", "obj_fridge2_use_bluecontroller");
  DropOn(rig, "inv_redcontroller", "obj_fridge2_use_redcontroller");
  Press(rig, 1);
  Press(rig, 3);
  rig.CloseZone();

  const std::vector<std::string> zones = {"zz_pharmacycounter", "zz_fridge2", "zz_desk2",
                                          "zz_coctory"};
  const PlaySnapshot room = TakePlaySnapshot(rig, {.room = kRoom});
  std::vector<PlaySnapshot> before;
  for (const std::string& zone : zones) before.push_back(ZoneSnapshot(rig, zone));

  ASSERT_TRUE(testing_support::QuitAsWindowAndRestart(rig, {.room = kRoom}));
  EXPECT_TRUE(testing_support::SameSnapshot(room, TakePlaySnapshot(rig, {.room = kRoom})));
  for (std::size_t i = 0; i < zones.size(); ++i) {
    SCOPED_TRACE(zones[i]);
    EXPECT_TRUE(testing_support::SameSnapshot(before[i], ZoneSnapshot(rig, zones[i])));
  }
  EXPECT_EQ(Lock(rig).Gears(), (game::level2::FridgeGearLockModel::State{2, 0, 0}));
}

}  // namespace
