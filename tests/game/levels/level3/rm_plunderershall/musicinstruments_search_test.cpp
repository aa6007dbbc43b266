// The instruments' search on the game's assets: started by the flute, left
// after three finds and reopened, reloaded half-way with its stopwatch, the
// note's three items, the zone closed with the note zoomed, the win's stick
// and saved finds that name no task of the search.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level3/rm_plunderershall/plunderershall_moves.h"
#include "game/shared/hubs.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Value;
using testing_support::Bring;
using testing_support::DropOn;
using testing_support::RoomChapterRig;
using testing_support::SearchObject;

constexpr const char* kWin = "win_musicinstruments3";
constexpr const char* kNote = "spr_musicinstruments3_note";
constexpr const char* kNoteBig = "spr_musicinstruments3_note_big";

const std::initializer_list<const char*> kFluteUsed = {"get_tuningpegset", "use_tuningpegset",
                                                       "get_strings",      "use_strings",
                                                       "get_flute3",       "use_flute3"};

// A saved game with the flute used and these finds in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::vector<int>& finds, double seconds = 0.0) {
  rig.Begin(kFluteUsed, [&](game::ProfileRecord& record) {
    if (finds.empty() && seconds == 0.0) return;
    game::ProgressEntry& entry = record.progress["std"].events[kWin];
    entry.start = 1;
    entry.found = Value::array();
    for (int n : finds)
      entry.found->push_back(
          Value{{"task", "obj" + std::to_string(n)}, {"object", SearchObject(n)}});
    if (seconds > 0.0) entry.time_passing = seconds;
  });
}

void Find(RoomChapterRig& rig, int n) { ASSERT_TRUE(rig.Click(SearchObject(n), 1.5)) << n; }
void ZoomNote(RoomChapterRig& rig) { ASSERT_TRUE(rig.Click(kNote, 1.0)); }

TEST(MusicInstrumentsSearchTest, TheFluteStartsTheSearchWithTheNotesItemsOutOfReach) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  rig.Begin({"get_tuningpegset", "use_tuningpegset", "get_strings", "use_strings"});
  Bring(rig, {"inv_flute3"});
  rig.OpenZone("musicinstruments3");
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  DropOn(rig, "inv_flute3", "obj_musicinstruments3_use_flute3");
  ASSERT_TRUE(rig.IsDone("use_flute3"));
  EXPECT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_TRUE(rig.IsStarted(kWin));
  for (int n : {2, 3, 6}) EXPECT_TRUE(rig.Reachable(SearchObject(n))) << n;
  for (int n : {1, 4, 5}) EXPECT_FALSE(rig.Reachable(SearchObject(n))) << n;
  EXPECT_TRUE(rig.Reachable(kNote));
}

TEST(MusicInstrumentsSearchTest, LeftAfterThreeFindsTheZoneReopensWithTheRestToFind) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("musicinstruments3");
  for (int n : {2, 3, 6}) Find(rig, n);
  EXPECT_EQ(testing_support::SavedFinds(rig).size(), 3u);
  rig.CloseZone();
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  rig.OpenZone("musicinstruments3");
  EXPECT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  for (int n : {2, 3, 6}) EXPECT_FALSE(rig.Exists(SearchObject(n))) << n;
  EXPECT_TRUE(rig.Reachable(kNote));
  EXPECT_FALSE(rig.IsDone(kWin));
  // What the first visit took is simply gone: no line says otherwise.
  EXPECT_EQ(rig.LogCount("is not of the scene"), 0);
}

TEST(MusicInstrumentsSearchTest, AReloadHalfWayDeletesTheFindsAndTheStopwatchGoesOn) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {2}, 20.0);
  rig.OpenZone("musicinstruments3");
  EXPECT_FALSE(rig.Exists(SearchObject(2)));
  Find(rig, 3);
  rig.Wait(3.0);
  rig.CloseZone();
  const double kept = rig.Entry(kWin).time_passing.value_or(0.0);
  EXPECT_GT(kept, 24.0);
  rig.Quit();
  rig.OpenZone("musicinstruments3");
  EXPECT_FALSE(rig.Exists(SearchObject(3)));
  EXPECT_TRUE(rig.Reachable(SearchObject(6)));
  rig.Wait(2.0);
  rig.CloseZone();
  EXPECT_GT(rig.Entry(kWin).time_passing.value_or(0.0), kept + 2.0);
}

TEST(MusicInstrumentsSearchTest, TheNotesThreeItemsCloseItAndTheOthersWaitWhileItIsZoomed) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("musicinstruments3");
  ZoomNote(rig);
  for (int n : {1, 4, 5}) EXPECT_TRUE(rig.Takes(SearchObject(n))) << n;
  for (int n : {2, 3, 6}) EXPECT_FALSE(rig.Takes(SearchObject(n))) << n;
  rig.platform().Click(SearchObject(2));
  rig.Wait(1.0);
  EXPECT_TRUE(rig.Exists(SearchObject(2))) << "not found through the zoomed note";
  for (int n : {1, 4, 5}) Find(rig, n);
  rig.Wait(1.0);
  EXPECT_EQ(rig.Alpha(kNoteBig), 0.0) << "the note shut by itself";
  EXPECT_FALSE(rig.Reachable(kNote));
  for (int n : {2, 3, 6}) EXPECT_TRUE(rig.Reachable(SearchObject(n))) << n;
}

// Closed with the note zoomed, the zone gives its own objects their input back.
TEST(MusicInstrumentsSearchTest, ClosedWithTheNoteZoomedTheZoneReopensWithItsObjectsClickable) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("musicinstruments3");
  ZoomNote(rig);
  ASSERT_FALSE(rig.Takes(SearchObject(2)));
  rig.CloseZone();
  rig.OpenZone("musicinstruments3");
  EXPECT_TRUE(rig.Reachable(SearchObject(2)));
  Find(rig, 2);
  EXPECT_FALSE(rig.Exists(SearchObject(2)));
}

TEST(MusicInstrumentsSearchTest, TheWinsDialogGivesAStickWithThePictureOfTheNewCount) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {1, 3, 4, 5, 6});
  rig.OpenZone("musicinstruments3");
  const std::string before = testing_support::SticksCount(rig);
  ASSERT_TRUE(rig.platform().Click(SearchObject(2)));
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  rig.Wait(3.0);
  EXPECT_FALSE(rig.Has("inv_chandelierstick55"));
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 3.0));
  EXPECT_TRUE(rig.Has("inv_chandelierstick55"));
  EXPECT_EQ(rig.Alpha("spr_chandelierstick15"), 1.0);
  EXPECT_NE(testing_support::SticksCount(rig), before);
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_musicinstruments3"))
      << "the zone's pick-ups still lie there";
  rig.Quit();
  EXPECT_TRUE(rig.Has("inv_chandelierstick55"));
}

TEST(MusicInstrumentsSearchTest, SavedFindsOfUnknownTasksAreLeftOutAndDeleteNothing) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  rig.Begin(kFluteUsed, [](game::ProfileRecord& record) {
    game::ProgressEntry& entry = record.progress["std"].events[kWin];
    entry.start = 1;
    entry.found =
        Value::array({Value{{"task", "obj9"}, {"object", "gzz_plunderershall_tapestry"}},
                      Value{{"task", "obj2"}, {"object", "spr_plunderershall_back"}},
                      Value{{"task", "obj3"}, {"object", SearchObject(3)}},
                      Value{{"task", "obj3"}, {"object", SearchObject(3)}}, Value("obj4"),
                      Value{{"task", "x\nFORGED"}, {"object", "y\u2028FORGED"}}});
  });
  rig.OpenZone("musicinstruments3");
  EXPECT_EQ(rig.LogCount("instruments' find"), 1);
  EXPECT_EQ(rig.LogCount("5 of the saved instruments' finds dropped"), 1);
  // The damaged row's separator reaches no line raw.
  for (const std::string& line : rig.platform().log().Lines())
    EXPECT_EQ(line.find("\u2028"), std::string::npos) << line;
  EXPECT_TRUE(rig.Exists("gzz_plunderershall_tapestry"));
  EXPECT_TRUE(rig.Exists("spr_plunderershall_back"));
  EXPECT_FALSE(rig.Exists(SearchObject(3)));
  EXPECT_TRUE(rig.Reachable(SearchObject(2)));
  EXPECT_EQ(rig.Entry(kWin).found->size(), 1u);
}

}  // namespace
