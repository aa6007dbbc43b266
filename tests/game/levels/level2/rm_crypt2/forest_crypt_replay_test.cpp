// Replay equals play in the forest and the crypt: after a part of each zone
// is played, the window's close and the next run bring back what the room
// and the zone, opened again by its gate, show and take, the bar and the
// progress. An item whose use needs its get is taken in a saved game first;
// the others come without their get steps, so only the room's own rows
// replay.
#include <gtest/gtest.h>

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

// An item brought when not held and used on a place, then the time to settle.
struct UseStep {
  const char* item;
  const char* place;
  double settle = 4.0;
};

struct ClickStep {
  const char* object;
  double settle;
};

struct ReplayCase {
  const char* name;
  const char* room;
  const char* zone;
  // What the player does in the open zone: the uses, then the clicks.
  std::vector<UseStep> uses;
  std::vector<ClickStep> clicks;
  // Gets done in the save the case starts from.
  std::vector<std::string> taken = {};
};

void Use(RoomChapterRig& rig, const UseStep& use) {
  if (!rig.Has(use.item)) rig.Bring(use.item);
  ASSERT_TRUE(rig.Drop(use.item, use.place, use.settle)) << use.item;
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
  for (const UseStep& use : c.uses) Use(rig, use);
  for (const ClickStep& click : c.clicks) ASSERT_TRUE(rig.Click(click.object, click.settle));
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
                   {{"inv_spade2", "obj_summonplatform_use_spade2"},
                    {"inv_memoryrune", "obj_summonplatform_use_memoryrune"}},
                   {{"spr_summonplatform_keepersmask", 1.5}},
                   {"get_spade2", "get_memoryrune"}},
        ReplayCase{"graves",
                   "rm_forest2",
                   "zz_graves",
                   {{"inv_secateurs", "obj_graves_use_secateurs"}},
                   {{"spr_graves_staff2", 1.5}},
                   {"get_secateurs"}},
        ReplayCase{"sarcophagus",
                   "rm_crypt2",
                   "zz_sarcophagus",
                   {{"inv_keepersmask", "obj_sarcophagus_use_keepersmask"},
                    {"inv_keepersdiadem", "obj_sarcophagus_use_keepersdiadem", 5.0},
                    {"inv_hintbracelet", "obj_sarcophagus_use_hintbracelet"}},
                   {{"obj_sarcophagus_sign_clk", 0.5}, {"obj_sarcophagus_sign_clk", 0.5}},
                   {"get_keepersmask", "get_keepersdiadem", "win_honest"}},
        ReplayCase{"guards",
                   "rm_crypt2",
                   "zz_stoneguards",
                   {{"inv_guardsnose", "obj_stoneguards_use_guardsnose"},
                    {"inv_guardsmouth", "obj_stoneguards_use_guardsmouth", 5.0}},
                   {{"spr_stoneguards_turpentine", 1.5}},
                   {"get_guardsnose", "get_guardsmouth"}},
        ReplayCase{"window",
                   "rm_crypt2",
                   "zz_stainedglass2",
                   {{"inv_stainedglasspart66", "obj_stainedglass2_use_stainedglasspart66"}},
                   {{"spr_stainedglass2_stoneleg", 1.5}},
                   {"get_stainedglasspart16", "get_stainedglasspart26", "get_stainedglasspart36",
                    "get_stainedglasspart46", "get_stainedglasspart56", "get_stainedglasspart66"}}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
