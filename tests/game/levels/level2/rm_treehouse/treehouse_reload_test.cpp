// The tree house played by injected input through its cells, sleeping place
// and tree trunk, then quit as the window does: the next run rebuilds the
// room and each zone, seen by opening it, as play left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_treehouse/treehouse_setup.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::PlaySnapshot;
using testing_support::RoomChapterRig;
using testing_support::TakePlaySnapshot;
using testing_support::TreeHouseSetup;

const std::vector<std::string> kZones = {"zz_stove2", "zz_cells2", "zz_sleepingplace2",
                                         "zz_treetrunk2"};

// Each zone opened (the cells' gate may be gone: the switcher opens it),
// seen and closed again; then the room with no zone open.
std::vector<PlaySnapshot> Seen(RoomChapterRig& rig) {
  std::vector<PlaySnapshot> seen;
  for (const std::string& zone : kZones) {
    rig.GotoSubRoom(zone);
    rig.Wait(1.5);
    EXPECT_EQ(rig.OpenZoneName(), zone);
    seen.push_back(TakePlaySnapshot(rig, {.room = "rm_treehouse", .zones = {zone}}));
    rig.CloseZone();
  }
  seen.push_back(TakePlaySnapshot(rig, {.room = "rm_treehouse"}));
  return seen;
}

TEST(TreeHouseReload, PlayThenReplayFromProgressShowTheSameRoom) {
  RoomChapterRig rig{TreeHouseSetup()};
  rig.Enter();
  // As the forest and the crypt hand them over.
  rig.Reached({"get_owlfigurine", "get_woodenpattern", "get_magiccollar"});
  for (const char* item : {"inv_owlfigurine", "inv_woodenpattern", "inv_magiccollar"})
    if (!rig.Has(item)) rig.Give({item});
  // The first figurine while its slot is still in the bar's view.
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.Drop("inv_owlfigurine", "obj_treetrunk2_use_owlfigurine", 3.0));
  rig.CloseZone();
  rig.OpenZone("stove2");
  ASSERT_TRUE(rig.Click("spr_stove2_dentiststongs", 1.0));
  rig.CloseZone();
  rig.OpenZone("cells2");
  ASSERT_TRUE(rig.Drop("inv_dentiststongs", "obj_cells2_use_dentiststongs", 3.0));
  for (const char* pickup :
       {"spr_cells2_stonewing", "spr_cells2_sharpclaw", "spr_cells2_stainedglasspart26"})
    ASSERT_TRUE(rig.Click(pickup, 1.0)) << pickup;
  rig.CloseZone();
  rig.OpenZone("sleepingplace2");
  ASSERT_TRUE(rig.Drop("inv_woodenpattern", "obj_sleepingplace2_use_woodenpattern", 3.0));
  ASSERT_TRUE(rig.Click("spr_sleepingplace2_ovenhandle", 1.0));
  ASSERT_TRUE(rig.Drop("inv_sharpclaw", "obj_sleepingplace2_use_sharpclaw", 3.0));
  for (const char* pickup : {"spr_sleepingplace2_squirrelfigurine", "spr_sleepingplace2_guardsnose",
                             "spr_sleepingplace2_stainedglasspart36"})
    ASSERT_TRUE(rig.Click(pickup, 1.0)) << pickup;
  rig.CloseZone();
  // In the walkthrough's order, which a reload replays: the bar's order follows it.
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.Click("spr_treetrunk2_iptar", 1.0));
  rig.CloseZone();
  rig.OpenZone("stove2");
  ASSERT_TRUE(rig.Drop("inv_ovenhandle", "obj_stove2_use_ovenhandle", 3.0));
  ASSERT_TRUE(rig.Drop("inv_magiccollar", "obj_stove2_use_magiccollar", 5.0));
  ASSERT_TRUE(rig.IsDone("get_woodspirit"));
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.Drop("inv_squirrelfigurine", "obj_treetrunk2_use_squirrelfigurine", 5.0));
  for (const char* pickup : {"spr_treetrunk2_birdsleg", "spr_treetrunk2_stainedglasspart46"})
    ASSERT_TRUE(rig.Click(pickup, 1.0)) << pickup;
  rig.CloseZone();
  rig.OpenZone("cells2");
  ASSERT_TRUE(rig.Drop("inv_birdsleg", "obj_cells2_use_birdsleg", 3.0));
  rig.CloseZone();
  ASSERT_TRUE(rig.IsDone("use_birdsleg"));
  const std::vector<PlaySnapshot> before = Seen(rig);
  ASSERT_TRUE(testing_support::QuitAsWindowAndRestart(rig, {.room = "rm_treehouse"}));
  const std::vector<PlaySnapshot> after = Seen(rig);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_TRUE(testing_support::SameSnapshot(before[i], after[i]))
        << (i < kZones.size() ? kZones[i] : "the room");
}

}  // namespace
