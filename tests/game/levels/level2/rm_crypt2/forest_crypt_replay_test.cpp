// Replay equals play in the forest and the crypt: after a part of each zone
// is played, the window's close and the next run bring back what the room
// and the zone, opened again by its gate, show and take, the bar and the
// progress. An item whose use needs its get is taken in a saved game first;
// the others come without their get steps, so only the room's own rows
// replay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/level2/rm_crypt2/crypt2_setup.h"
#include "game/levels/level2/rm_forest2/forest2_setup.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using testing_support::Crypt2Setup;
using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

struct ReplayCase {
  const char* name;
  const char* room;
  const char* zone;
  std::function<void(RoomChapterRig&)> play;
  // Gets done in the save the case starts from.
  std::vector<std::string> taken = {};
};

void Use(RoomChapterRig& rig, const std::string& item, const std::string& place,
         double settle = 4.0) {
  if (!rig.Has(item)) rig.Bring(item);
  ASSERT_TRUE(rig.Drop(item, place, settle)) << item;
}

testing_support::RoomSetup SetupOf(std::string_view room) {
  return room == "rm_crypt2" ? Crypt2Setup() : Forest2Setup();
}

class ForestCryptReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ForestCryptReplayTest, TheNextRunShowsWhatThePlayerLeft) {
  const ReplayCase& c = GetParam();
  RoomChapterRig rig(SetupOf(c.room));
  rig.Begin();
  if (!c.taken.empty()) rig.Reached(c.taken);
  const std::string gate =
      "gzz_" + std::string(c.room).substr(3) + "_" + std::string(c.zone).substr(3);
  ASSERT_TRUE(rig.Click(gate, 3.0));
  c.play(rig);
  ASSERT_EQ(rig.OpenZoneName(), std::optional<std::string>(c.zone));
  const testing_support::SnapshotScope scope{.room = c.room, .zones = {c.zone}};
  const testing_support::PlaySnapshot before = testing_support::TakePlaySnapshot(rig, scope);
  ASSERT_TRUE(testing_support::QuitAsWindowAndRestart(rig, {.room = c.room}));
  ASSERT_TRUE(rig.Click(gate, 3.0));
  EXPECT_TRUE(testing_support::SameSnapshot(before, testing_support::TakePlaySnapshot(rig, scope)));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ForestCryptReplayTest,
    ::testing::Values(
        ReplayCase{"platform",
                   "rm_forest2",
                   "zz_summonplatform",
                   [](RoomChapterRig& rig) {
                     Use(rig, "inv_spade2", "obj_summonplatform_use_spade2");
                     Use(rig, "inv_memoryrune", "obj_summonplatform_use_memoryrune");
                     ASSERT_TRUE(rig.Click("spr_summonplatform_keepersmask", 1.5));
                   },
                   {"get_spade2", "get_memoryrune"}},
        ReplayCase{"graves",
                   "rm_forest2",
                   "zz_graves",
                   [](RoomChapterRig& rig) {
                     Use(rig, "inv_secateurs", "obj_graves_use_secateurs");
                     ASSERT_TRUE(rig.Click("spr_graves_staff2", 1.5));
                   },
                   {"get_secateurs"}},
        ReplayCase{"sarcophagus",
                   "rm_crypt2",
                   "zz_sarcophagus",
                   [](RoomChapterRig& rig) {
                     Use(rig, "inv_keepersmask", "obj_sarcophagus_use_keepersmask");
                     Use(rig, "inv_keepersdiadem", "obj_sarcophagus_use_keepersdiadem", 5.0);
                     Use(rig, "inv_hintbracelet", "obj_sarcophagus_use_hintbracelet");
                     ASSERT_TRUE(rig.Click("obj_sarcophagus_sign_clk", 0.5));
                     ASSERT_TRUE(rig.Click("obj_sarcophagus_sign_clk", 0.5));
                   },
                   {"get_keepersmask", "get_keepersdiadem", "win_honest"}},
        ReplayCase{"guards",
                   "rm_crypt2",
                   "zz_stoneguards",
                   [](RoomChapterRig& rig) {
                     Use(rig, "inv_guardsnose", "obj_stoneguards_use_guardsnose");
                     Use(rig, "inv_guardsmouth", "obj_stoneguards_use_guardsmouth", 5.0);
                     ASSERT_TRUE(rig.Click("spr_stoneguards_turpentine", 1.5));
                   },
                   {"get_guardsnose", "get_guardsmouth"}},
        ReplayCase{"window",
                   "rm_crypt2",
                   "zz_stainedglass2",
                   [](RoomChapterRig& rig) {
                     Use(rig, "inv_stainedglasspart66", "obj_stainedglass2_use_stainedglasspart66");
                     ASSERT_TRUE(rig.Click("spr_stainedglass2_stoneleg", 1.5));
                   },
                   {"get_stainedglasspart16", "get_stainedglasspart26", "get_stainedglasspart36",
                    "get_stainedglasspart46", "get_stainedglasspart56", "get_stainedglasspart66"}}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
