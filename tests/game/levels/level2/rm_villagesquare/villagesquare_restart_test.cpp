// Replay equals play in the square: half-way through by injected input, the
// player closes the window and comes back to the same room and zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_villagesquare/villagesquare_moves.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::PlaySnapshot;
using testing_support::QuitAsWindowAndRestart;
using testing_support::RoomChapterRig;
using testing_support::SameSnapshot;
using testing_support::TakePlaySnapshot;
using testing_support::VillageSquareSetup;

// Full zone names, as the snapshots take them. The stone's zone is left out: its gate takes no
// input before the greetings, which this half-way state has not reached.
const std::vector<std::string> kZones = {"zz_pharmacydoor", "zz_well2", "zz_headmanswindow"};

// Gives four snapshots in a fixed order: the room with no zone open, then the door, the well and
// the window. Each zone is closed before the next opens, and the last one too, so the restart
// begins from the bare room.
std::vector<PlaySnapshot> VisitZones(RoomChapterRig& rig) {
  std::vector<PlaySnapshot> out = {TakePlaySnapshot(rig, {.room = "rm_villagesquare"})};
  for (const std::string& zone : kZones) {
    // OpenZone wants the name without its prefix: "zz_well2" loses three characters and becomes
    // "well2".
    rig.OpenZone(zone.substr(3));
    out.push_back(TakePlaySnapshot(rig, {.room = "rm_villagesquare", .zones = {zone}}));
    rig.CloseZone();
  }
  return out;
}

TEST(VillageSquareRestartTest, HalfWayThroughTheSquareARestartShowsTheSameRoomAndZones) {
  RoomChapterRig rig{VillageSquareSetup()};
  BeginPastZoom(rig, {});
  rig.OpenZone("pharmacydoor");
  rig.Click("spr_pharmacydoor_net2", 1.5);
  rig.CloseZone();
  // Taken in the walkthrough's order, in which a reload fills the bar.
  rig.OpenZone("well2");
  rig.Click("spr_well2_hammer2", 1.5);
  // The net has to be used before the next two picks, as the bar takes no input until then.
  rig.Drop("inv_net2", "obj_well2_use_net2", 3.0);
  for (const char* pick : {"spr_well2_lockingbar", "spr_well2_leftglove"}) rig.Click(pick, 1.5);
  rig.CloseZone();
  rig.OpenZone("headmanswindow");
  rig.Drop("inv_lockingbar", "obj_headmanswindow_use_lockingbar", 3.0);
  rig.Click("spr_headmanswindow_chisel", 1.5);
  rig.CloseZone();
  // Without these two checks, drops and clicks that failed would leave an almost untouched square,
  // and the comparison would pass without testing the half-way state.
  ASSERT_TRUE(rig.IsDone("use_lockingbar"));
  ASSERT_TRUE(rig.IsDone("get_chisel"));

  const std::vector<PlaySnapshot> before = VisitZones(rig);
  ASSERT_TRUE(QuitAsWindowAndRestart(rig, {.room = "rm_villagesquare"}));
  const std::vector<PlaySnapshot> after = VisitZones(rig);
  // Equal sizes are required before after[i] is read. A failure prints its index: 0 is the room, 1
  // the door, 2 the well, 3 the window.
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_TRUE(SameSnapshot(before[i], after[i])) << i;
}

}  // namespace
