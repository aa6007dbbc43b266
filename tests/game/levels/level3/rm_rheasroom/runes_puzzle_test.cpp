// The runes on the windowsill, dragged by the mouse: each drop's place, the
// exchange and the save, the winning drop and the open cap, the reload,
// the hint, and the set of runes put down while the shard still lies there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/common/hints/hint_rules.h"
#include "game/levels/level3/rm_rheasroom/rheasroom_moves.h"
#include "support/platform/log_lines.h"
#include "support/room/room_test_base.h"

namespace {

using testing_support::AsSaved;
using testing_support::BeginAtRunes;
using testing_support::DragRuneOnto;
using testing_support::DragRuneTo;
using testing_support::Layout;
using testing_support::Middle;
using testing_support::RheasRoomSetup;
using testing_support::RoomChapterRig;
using testing_support::Runes;
using testing_support::SavedLayout;
using testing_support::WithLayout;

constexpr Layout kStart = game::level3::RunesPuzzleModel::kStart;
constexpr const char* kZone = "windowsillofpotions";

// The checks look at the puzzle from three sides: the layout held by the room, the layout in the
// save, and the parents of the runes in the scene. A drop has to change all three alike.
class RunesTest : public testing_support::RoomTestBase {
 protected:
  // Reads the running puzzle and not the save, so a drop that is shown but not stored, or the
  // other way round, can be told apart.
  static Layout Now(RoomChapterRig& rig) {
    return testing_support::RheasRoomOf(rig).Runes().Layout();
  }
  // On the slot the layout says, as the player sees it.
  static void ExpectOnSlots(RoomChapterRig& rig, const Layout& layout) {
    // Slots count from 1 and the array from 0, hence the minus one. Slots 1 to 8 are the places
    // and 9 to 15 the holders; an empty slot has no rune to check.
    for (int slot = 1; slot <= 15; ++slot) {
      if (layout[slot - 1] == 0) continue;
      EXPECT_EQ(rig.scene().ParentName(Runes::Rune(layout[slot - 1])), Runes::Slot(slot))
          << "rune " << layout[slot - 1];
    }
  }

  RoomChapterRig rig_{RheasRoomSetup()};
};

// Every row starts from the same saved layout on its own rig, so no drop builds on the one before.
TEST_F(RunesTest, EachDropLandsOnTheLowestPlaceItHitsSwapsAndIsSaved) {
  struct Row {
    const char* what;
    int rune;
    // Where the drop lets go: a place's middle, or (0) the strip where
    // places 3 and 4 overlap, or (-1) no place.
    int place;
    Layout after;
  };
  const std::vector<Row> rows = {
      {"holder 1 onto the empty place 8", 8, 8, {5, 0, 0, 0, 0, 0, 0, 8, 0, 1, 7, 3, 2, 4, 6}},
      {"holder 2 onto place 1, rune 5 goes to holder 2",
       1,
       1,
       {1, 0, 0, 0, 0, 0, 0, 0, 8, 5, 7, 3, 2, 4, 6}},
      {"place 1 onto place 5", 5, 5, {0, 0, 0, 0, 5, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}},
      {"over places 3 and 4 at once", 3, 0, {5, 0, 3, 0, 0, 0, 0, 0, 8, 1, 7, 0, 2, 4, 6}},
      {"over no place", 7, -1, kStart},
  };
  for (const Row& row : rows) {
    RoomChapterRig rig{RheasRoomSetup()};
    SCOPED_TRACE(row.what);
    BeginAtRunes(rig, WithLayout(AsSaved(kStart)));
    rig.OpenZone(kZone);
    const platform::Vec2 three = Middle(rig, Runes::Place(3));
    const platform::Vec2 four = Middle(rig, Runes::Place(4));
    // Halfway between the middles of places 3 and 4 both are hit. Rune 3 must land on place 3, the
    // lower one, and leave its holder empty.
    const platform::Vec2 strip = {(three.x + four.x) / 2.0, three.y};
    const platform::Vec2 nowhere = Middle(rig, "spr_windowsillofpotions_mirrorshard24");
    // The sounds are counted before the drag, so only the plays it adds matter. Both are expected
    // even for a drop over no place.
    const int takes = rig.Plays("aud_take_rune");
    const int puts = rig.Plays("aud_put_rune");
    if (row.place > 0)
      DragRuneOnto(rig, row.rune, row.place);
    else
      DragRuneTo(rig, row.rune, row.place == 0 ? strip : nowhere);
    EXPECT_EQ(Now(rig), row.after);
    EXPECT_EQ(SavedLayout(rig), AsSaved(row.after));
    EXPECT_EQ(rig.Plays("aud_take_rune"), takes + 1);
    EXPECT_EQ(rig.Plays("aud_put_rune"), puts + 1);
    ExpectOnSlots(rig, row.after);
  }
}

// What a person tries besides a drop on a place: nothing moves, and the
// black bar says why; a drop on a place says nothing.
TEST_F(RunesTest, AClickAndADropOffTheCapSayWhyNothingMoved) {
  struct Row {
    const char* what;
    std::function<void(RoomChapterRig&)> act;
    Layout after;
    // A null text means that the bar must stay silent, as after the exchange of runes 1 and 5 in
    // the last row.
    const char* said;  // nullptr: nothing
  };
  const std::vector<Row> rows = {
      {"a rune in the set clicked", [](RoomChapterRig& rig) { rig.Click(Runes::Rune(1)); }, kStart,
       Runes::kClickedText},
      {"a rune on the cap clicked", [](RoomChapterRig& rig) { rig.Click(Runes::Rune(5)); }, kStart,
       Runes::kClickedText},
      {"an empty place clicked", [](RoomChapterRig& rig) { rig.Click(Runes::Place(3)); }, kStart,
       Runes::kClickedText},
      {"a rune let go off the cap",
       [](RoomChapterRig& rig) {
         DragRuneTo(rig, 7, Middle(rig, "spr_windowsillofpotions_mirrorshard24"));
       },
       kStart, Runes::kOffCapText},
      {"a rune dropped on a taken place",
       [](RoomChapterRig& rig) { DragRuneOnto(rig, 1, 1); },
       {1, 0, 0, 0, 0, 0, 0, 0, 8, 5, 7, 3, 2, 4, 6},
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RoomChapterRig rig{RheasRoomSetup()};
    BeginAtRunes(rig, WithLayout(AsSaved(kStart)));
    rig.OpenZone(kZone);
    // The texts live in the fixture and would carry over from the row before. The recording is
    // then started on this row's own rig.
    texts_.clear();
    Record(rig);
    row.act(rig);
    EXPECT_EQ(Now(rig), row.after);
    if (row.said)
      EXPECT_EQ(texts_, std::vector<std::string>{row.said});
    else
      EXPECT_TRUE(texts_.empty()) << texts_.front();
  }
}

// A rune taken from a lower place still reaches a higher one, even the one
// above its own slot.
TEST_F(RunesTest, ARuneFromALowerPlaceLandsOnAHigherTakenPlace) {
  const Layout from = {5, 1, 0, 0, 0, 0, 0, 0, 8, 0, 7, 3, 2, 4, 6};
  BeginAtRunes(rig_, WithLayout(AsSaved(from)));
  rig_.OpenZone(kZone);
  ExpectOnSlots(rig_, from);
  DragRuneOnto(rig_, 5, 2);
  const Layout after = {1, 5, 0, 0, 0, 0, 0, 0, 8, 0, 7, 3, 2, 4, 6};
  EXPECT_EQ(Now(rig_), after);
  ExpectOnSlots(rig_, after);
}

TEST_F(RunesTest, TheWinningDropOpensTheCapAndAfterItNoRuneMoves) {
  // Only rune 5 is missing: place 5 is empty and the rune waits in holder 2, so a single drop
  // wins.
  const Layout almost = {1, 2, 3, 4, 0, 6, 7, 8, 0, 5, 0, 0, 0, 0, 0};
  BeginAtRunes(rig_, WithLayout(AsSaved(almost)));
  rig_.OpenZone(kZone);
  // The short settling time stops inside the cap's animation, where input is locked and the step
  // is not yet done.
  DragRuneOnto(rig_, 5, 5, 0.1);
  EXPECT_FALSE(rig_.IsDone("opn_cap")) << "only at the cap animation's end";
  EXPECT_FALSE(rig_.InputFree());
  EXPECT_EQ(rig_.Alpha("spr_windowsillofpotions_cap"), 0.0);
  // The places now hang on the animation, so they move with the lid.
  EXPECT_EQ(rig_.scene().ParentName(Runes::Place(1)), "anm_windowsillofpotions_open_cap");
  rig_.Wait(2.0);
  EXPECT_TRUE(rig_.IsDone("opn_cap"));
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_EQ(rig_.Alpha("spr_rheasroom_windowsillofpotions_cap"), 0.0);
  EXPECT_TRUE(rig_.Reachable("spr_windowsillofpotions_handsofstand"));
  EXPECT_TRUE(rig_.Reachable("spr_windowsillofpotions_balconyhandle"));
  EXPECT_EQ(rig_.Plays("aud_stash_open2"), 1);

  // The position is kept to show that the drag after the win moves nothing; the stash sound must
  // not play a second time either.
  const platform::Vec2 before = Middle(rig_, Runes::Rune(3));
  DragRuneOnto(rig_, 3, 6);
  EXPECT_EQ(Middle(rig_, Runes::Rune(3)).x, before.x) << "a rune on the lid takes no drag";
  EXPECT_EQ(rig_.Plays("aud_stash_open2"), 1);

  rig_.Quit();
  rig_.OpenZone(kZone);
  // Opened again after the win, the zone has no set of runes to drag, while the places still hang
  // on the opened cap.
  EXPECT_FALSE(rig_.Exists(Runes::Rune(5)));
  EXPECT_FALSE(rig_.Exists("obj_windowsillofpotions_runes"));
  EXPECT_EQ(rig_.scene().ParentName(Runes::Rune(1)), Runes::Place(1));
  EXPECT_EQ(rig_.scene().ParentName(Runes::Place(8)), "anm_windowsillofpotions_open_cap");
  EXPECT_EQ(rig_.Num("anm_windowsillofpotions_open_cap", platform::Num::frame), 999.0);
}

// The hint is built from the layout of the moment and not fixed at the start, so it must move on
// as places are filled.
TEST_F(RunesTest, AReloadMidPuzzleRestoresTheLayoutAndTheHintFollowsIt) {
  BeginAtRunes(rig_, WithLayout(AsSaved(kStart)));
  rig_.OpenZone(kZone);
  const std::optional<game::HintRecord> hint = rig_.hubs().common_impl.FindHintRecord("opn_cap");
  ASSERT_TRUE(hint && hint->custom_hint_func);
  // Place 1 holds rune 5 at the start, so it is the first wrong one and the hint points to rune 1.
  EXPECT_EQ(hint->custom_hint_func(),
            (std::vector<std::string>{Runes::Place(1), Runes::RunePicture(1), Runes::Rune(1)}));
  DragRuneOnto(rig_, 1, 1);
  DragRuneOnto(rig_, 2, 2);
  // Rune 1 sent rune 5 to holder 2, and rune 2 left its holder empty for place 2. The first wrong
  // place is now 3, and the hint below must say so.
  const Layout laid = {1, 2, 0, 0, 0, 0, 0, 0, 8, 5, 7, 3, 0, 4, 6};
  ASSERT_EQ(Now(rig_), laid);
  EXPECT_EQ(rig_.hubs().common_impl.FindHintRecord("opn_cap")->custom_hint_func(),
            (std::vector<std::string>{Runes::Place(3), Runes::RunePicture(3), Runes::Rune(3)}));

  rig_.Quit();
  rig_.OpenZone(kZone);
  EXPECT_EQ(Now(rig_), laid);
  ExpectOnSlots(rig_, laid);
  EXPECT_TRUE(rig_.Reachable(Runes::Rune(3)));
}

// The save claims a layout one drop short of the win, though the set of runes was never put down.
// Opening the windowsill must replace it with the start layout.
TEST_F(RunesTest, TheWindowsillOpenedBeforeTheRunesKeepsTheStartLayoutSaved) {
  rig_.Begin({}, WithLayout(AsSaved({1, 2, 3, 4, 5, 6, 7, 0, 8, 0, 0, 0, 0, 0, 0})));
  // The second visit shows that closing and opening again leaves that layout as it is.
  for (int visit = 0; visit < 2; ++visit) {
    rig_.OpenZone(kZone);
    EXPECT_EQ(SavedLayout(rig_), AsSaved(kStart));
    EXPECT_FALSE(rig_.Reachable(Runes::Rune(8))) << "the set lies hidden";
    rig_.CloseZone();
  }
}

// The set is dropped while the shard has not been taken, so the shard is taken first and the use
// of the set follows it.
TEST_F(RunesTest, TheSetPutDownWhileTheShardLiesThereTakesTheShardFirst) {
  rig_.Begin({"get_headboard", "use_headboard"});
  rig_.Give({"inv_setofrunes"});
  rig_.OpenZone(kZone);
  const std::string counter = Counted(rig_, "mirrorshard44");
  // The check falls right after the drop: the shard is already counted, but the set is not yet
  // used.
  rig_.Drop("inv_setofrunes", "obj_windowsillofpotions_use_setofrunes", 0.1);
  EXPECT_TRUE(rig_.IsDone("get_mirrorshard24"));
  EXPECT_EQ(rig_.Alpha("spr_mirrorshard24"), 1.0);
  EXPECT_NE(Counted(rig_, "mirrorshard44"), counter);
  EXPECT_FALSE(rig_.IsDone("use_setofrunes"));
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.IsDone("use_setofrunes"));
  EXPECT_EQ(rig_.Alpha("anm_windowsillofpotions_use_setofrunes"), 0.0);
  // The runes stand as the scene data lays them, and take drags at once.
  EXPECT_TRUE(rig_.Reachable(Runes::Rune(8)));
  // The zone has not been closed in between, so the drag must work in the same visit in which the
  // set was put down.
  DragRuneOnto(rig_, 8, 8);
  EXPECT_EQ(Now(rig_), (Layout{5, 0, 0, 0, 0, 0, 0, 8, 0, 1, 7, 3, 2, 4, 6}));
}

// Each kind of damage must leave one line in the log, not stop the zone from opening, and end in
// the start layout both on screen and in the save.
TEST_F(RunesTest, ADamagedSavedLayoutTracesAndStartsOver) {
  const std::vector<platform::Value> damaged = {
      platform::Value::array({5, 5, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}),
      platform::Value::array({1, 2, 3}), platform::Value("runes"),
      platform::Value::array({99, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6}),
      platform::Value(std::vector<int>(20'000, 1))};
  for (const platform::Value& saved : damaged) {
    RoomChapterRig rig{RheasRoomSetup()};
    SCOPED_TRACE(platform::ForTrace(saved));
    BeginAtRunes(rig, WithLayout(saved));
    rig.OpenZone(kZone);
    EXPECT_EQ(rig.LogCount("bad saved layout"), 1);
    // A value far longer than a line is quoted cut.
    EXPECT_LE(test_support::LongestLogLine(rig.platform().log()), platform::kMaxTraceLineChars);
    EXPECT_EQ(Now(rig), kStart);
    // The damaged value is overwritten at once, without waiting for the first drop.
    EXPECT_EQ(SavedLayout(rig), AsSaved(kStart));
    ExpectOnSlots(rig, kStart);
  }
}

}  // namespace
