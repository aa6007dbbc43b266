// The instruments' own part of their search on the game's assets: started
// by the flute, the note's three items and the zone closed with the note
// zoomed. What every search does is in ordered_search_test.cpp.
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

// The six steps that lead to the search, in play order: each item is got before it is used, and
// the flute comes last.
const std::initializer_list<const char*> kFluteUsed = {"get_tuningpegset", "use_tuningpegset",
                                                       "get_strings",      "use_strings",
                                                       "get_flute3",       "use_flute3"};

// A saved game with the flute used and these finds in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::vector<int>& finds) {
  rig.Begin(kFluteUsed, [&](game::ProfileRecord& record) {
    // With no finds the record stays as Begin made it, and the search has no entry written by
    // hand.
    if (finds.empty()) return;
    game::ProgressEntry& entry = record.progress["std"].events[kWin];
    entry.start = 1;
    // The list must exist before anything is pushed to it. Finds {2, 3} would give two pairs, obj2
    // and obj3, each with its object's full name.
    entry.found = Value::array();
    for (int n : finds)
      entry.found->push_back(
          Value{{"task", "obj" + std::to_string(n)}, {"object", SearchObject(n)}});
  });
}

// A failed ASSERT here leaves only this helper, not the test that called it, so later checks still
// run. The streamed number tells which object failed.
void Find(RoomChapterRig& rig, int n) { ASSERT_TRUE(rig.Click(SearchObject(n), 1.5)) << n; }
void ZoomNote(RoomChapterRig& rig) { ASSERT_TRUE(rig.Click(kNote, 1.0)); }

TEST(MusicInstrumentsSearchTest, TheFluteStartsTheSearchWithTheNotesItemsOutOfReach) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  // The flute's own two steps are left out, since its drop is what must start the search.
  rig.Begin({"get_tuningpegset", "use_tuningpegset", "get_strings", "use_strings"});
  Bring(rig, {"inv_flute3"});
  rig.OpenZone("musicinstruments3");
  // Checked before and after the drop, so the panel is known to appear because of the flute and
  // not with the zone.
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  DropOn(rig, "inv_flute3", "obj_musicinstruments3_use_flute3");
  ASSERT_TRUE(rig.IsDone("use_flute3"));
  EXPECT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_TRUE(rig.IsStarted(kWin));
  for (int n : {2, 3, 6}) EXPECT_TRUE(rig.Reachable(SearchObject(n))) << n;
  // Objects 1, 4 and 5 lie on the note and stay out of reach until it is zoomed.
  for (int n : {1, 4, 5}) EXPECT_FALSE(rig.Reachable(SearchObject(n))) << n;
  EXPECT_TRUE(rig.Reachable(kNote));
}

TEST(MusicInstrumentsSearchTest, TheNotesThreeItemsCloseItAndTheOthersWaitWhileItIsZoomed) {
  RoomChapterRig rig{testing_support::PlunderersHallSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("musicinstruments3");
  ZoomNote(rig);
  // Zooming swaps the two groups: the note's three take clicks, and the three outside it stop
  // taking them.
  for (int n : {1, 4, 5}) EXPECT_TRUE(rig.Takes(SearchObject(n))) << n;
  for (int n : {2, 3, 6}) EXPECT_FALSE(rig.Takes(SearchObject(n))) << n;
  // The click goes straight to the platform because the object is not taking clicks. It must still
  // exist a second later.
  rig.platform().Click(SearchObject(2));
  rig.Wait(1.0);
  EXPECT_TRUE(rig.Exists(SearchObject(2))) << "not found through the zoomed note";
  // The third find empties the note, which then shuts without a click and cannot be opened again.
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
  // Proves that the zoom really took the input away, or the check after reopening would show
  // nothing.
  ASSERT_FALSE(rig.Takes(SearchObject(2)));
  rig.CloseZone();
  rig.OpenZone("musicinstruments3");
  EXPECT_TRUE(rig.Reachable(SearchObject(2)));
  // Being reachable is not enough: the object must also be found and vanish when clicked.
  Find(rig, 2);
  EXPECT_FALSE(rig.Exists(SearchObject(2)));
}

}  // namespace
