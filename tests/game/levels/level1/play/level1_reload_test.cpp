// Chapter 1 closed by the window and started again at the play-through's
// three reload points: the study after Ethan's second dialogue, Agatha's
// power in round 2 with one sign lit, and the false wall with three of its
// six objects found. What the player sees and can click in the room and its
// open zone, the bar and the progress are the same after the restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen_setup.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_setup.h"
#include "game/shared/hubs.h"
#include "platform/log.h"
#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"

namespace {

using game::level1::CastleKitchen;
using game::level1::MediumsStudy;
using testing_support::PlaySnapshot;
using testing_support::QuitAsWindowAndRestart;
using testing_support::RoomChapterRig;
using testing_support::SameSnapshot;
using testing_support::SnapshotDifference;
using testing_support::SnapshotDifferences;
using testing_support::SnapshotScope;
using testing_support::TakePlaySnapshot;

// Lines of the log from `from` on that tell of a fault: an unset hub entry,
// an unknown action, a missing or deleted object or item, an event without
// an entry.
std::vector<std::string> FaultLines(const platform::Log& log, std::size_t from = 0) {
  static constexpr const char* kFaults[] = {"hub entry ",       "actions: no action '",
                                            ": no object '",    "' is deleted",
                                            "no item object '", "the event has no progress entry"};
  std::vector<std::string> out;
  const std::vector<std::string>& lines = log.Lines();
  for (std::size_t i = from; i < lines.size(); ++i)
    for (const char* fault : kFaults)
      if (lines[i].find(fault) != std::string::npos) out.push_back(lines[i]);
  return out;
}

// Snapshots before and after the window's close and the next start; with a
// zone, it is opened again by its gate, as the player does after a reload.
// Neither the closing nor the next run traces a fault.
void ExpectSameAfterReload(testing_support::RoomChapterRig& rig, const SnapshotScope& scope,
                           const std::string& open_zone = {}) {
  const PlaySnapshot before = TakePlaySnapshot(rig, scope);
  const std::size_t closing = rig.platform().log().Lines().size();
  std::vector<std::string> faults;
  ASSERT_TRUE(QuitAsWindowAndRestart(
      rig, {.room = scope.room,
            .closed = [&](const platform::Log& log) { faults = FaultLines(log, closing); }}));
  if (!open_zone.empty()) rig.OpenZone(open_zone);
  EXPECT_TRUE(SameSnapshot(before, TakePlaySnapshot(rig, scope)));
  for (const std::string& line : FaultLines(rig.platform().log())) faults.push_back(line);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

constexpr const char* kStudyZones[] = {"toolstand", "laboratory", "filecabinet", "reagentcabinet"};

// From a save with Ethan's first dialogue done, the sedative given and his
// second dialogue read through.
void PlayToDialogueTwo(RoomChapterRig& rig) {
  rig.NewProfile();
  game::ProfileRecord record;
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = "level1";
  set.common.currentroom = "rm_mediumsstudy";
  for (const char* e :
       {"beg_level1", "opn_mediumsstudy", "clk_tutorialcheck", "get_keycard", "use_keycard",
        "get_chamomile", "get_ipsedativesachet", "get_lavender", "get_melissa", "use_chamomile",
        "use_lavender", "use_melissa", "get_sedative", "see_ethan", "dlg_ethan1"})
    set.events[e].done = 1;
  rig.Save(record);
  rig.Launch();
  ASSERT_TRUE(rig.Has("inv_sedative")) << ::testing::PrintToString(rig.Items());
  rig.Drop("inv_sedative", "obj_mediumsstudy_use_sedative", 3.0);
  ASSERT_TRUE(rig.IsDone("use_sedative"));
  rig.Talk(2);
  ASSERT_TRUE(rig.IsDone("dlg_ethan2"));
  ASSERT_TRUE(rig.InputFree());
}

TEST(Level1ReloadTest, TheStudyAfterEthansSecondDialogue) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  PlayToDialogueTwo(rig);
  SnapshotScope scope = {.room = "rm_mediumsstudy"};
  for (const char* zone : kStudyZones) scope.zones.push_back(std::string("zz_") + zone);
  ExpectSameAfterReload(rig, scope);
}

// Each zone opened by its gate, seen and closed again.
std::vector<PlaySnapshot> VisitStudyZones(RoomChapterRig& rig) {
  std::vector<PlaySnapshot> seen;
  for (const char* zone : kStudyZones) {
    rig.OpenZone(zone);
    EXPECT_EQ(rig.OpenZoneName(), std::string("zz_") + zone);
    seen.push_back(TakePlaySnapshot(
        rig, {.room = "rm_mediumsstudy", .zones = {rig.OpenZoneName().value_or("")}}));
    rig.CloseZone();
  }
  return seen;
}

TEST(Level1ReloadTest, TheStudysZonesAfterEthansSecondDialogueOpenAsBefore) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  PlayToDialogueTwo(rig);
  const std::vector<PlaySnapshot> before = VisitStudyZones(rig);
  ASSERT_TRUE(QuitAsWindowAndRestart(rig, {.room = "rm_mediumsstudy"}));
  const std::vector<PlaySnapshot> after = VisitStudyZones(rig);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_TRUE(SameSnapshot(before[i], after[i])) << kStudyZones[i];
}

TEST(Level1ReloadTest, AgathasPowerInRoundTwoWithOneSignLit) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  rig.Begin();
  rig.Did({"use_magicturn"});
  rig.OpenZone("firststone");
  // The stone's three clicks: it turns, shows the note, and the note gives way to the puzzle.
  for (double settle : {testing_support::kKitchenStep, testing_support::kKitchenStep,
                        2 * testing_support::kKitchenStep})
    rig.Click("obj_firststone_clk", settle);
  ASSERT_TRUE(rig.IsStarted("win_agathapower"));
  for (int sign : {1, 3}) rig.Click("spr_mmg_agathapower_choice" + std::to_string(sign), 0.2);
  rig.Wait(3.0);
  rig.Click("spr_mmg_agathapower_choice4", 3.0);
  const platform::Value& saved = rig.Entry("win_agathapower").extra;
  ASSERT_EQ(saved["puzzle"].value("cur_round", -1), 2);
  ASSERT_EQ(saved["puzzle"].value("clk_count", -1), 1);
  ExpectSameAfterReload(rig, {.room = "rm_castlekitchen", .zones = {"zz_firststone"}},
                        "firststone");
}

TEST(Level1ReloadTest, TheFalseWallWithThreeOfItsSixObjectsFound) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin({"use_woodengear", "use_irontongs", "get_stashhandle", "get_thorns24",
             "get_detectivestoken"});
  rig.OpenZone("fakewall");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  for (int n : {1, 2, 3}) ASSERT_TRUE(rig.Click("spr_fakewall_obj" + std::to_string(n), 1.5)) << n;
  ASSERT_EQ(rig.Entry("win_fakewall").found->size(), 3u);
  const SnapshotScope scope = {.room = "rm_basementcorridor", .zones = {"zz_fakewall"}};
  ExpectSameAfterReload(rig, scope, "fakewall");
  // The comparison sees a step: the fourth find goes from the wall.
  const PlaySnapshot before = TakePlaySnapshot(rig, scope);
  ASSERT_TRUE(rig.Click("spr_fakewall_obj4", 1.5));
  const std::vector<SnapshotDifference> diffs =
      SnapshotDifferences(before, TakePlaySnapshot(rig, scope));
  const auto gone = std::find_if(diffs.begin(), diffs.end(), [](const SnapshotDifference& d) {
    return d.object == "spr_fakewall_obj4" && d.field == "shows";
  });
  ASSERT_NE(gone, diffs.end()) << testing_support::DescribeSnapshotDifferences(diffs);
  EXPECT_EQ(gone->before, "yes");
  EXPECT_EQ(gone->after, "no");
}

}  // namespace
