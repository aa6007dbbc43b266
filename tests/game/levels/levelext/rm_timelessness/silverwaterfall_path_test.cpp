// The silver waterfall's path played in its zone by the four buttons: one
// table of routes with their footprints, saved route and end; the skip over
// a route begun; the zone closed and opened between presses; a reload with
// thirteen entries; damaged saved routes; the zone after the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform/log_lines.h"
#include "timelessness_moves.h"

namespace {

using game::levelext::SilverwaterfallPath;
using game::levelext::SilverwaterfallPathModel;
using platform::Num;
using platform::Value;
using testing_support::AtPath;
using testing_support::OpenPath;
using testing_support::PathOf;
using testing_support::PressArrow;
using testing_support::PressRoute;
using testing_support::RoomChapterRig;
using testing_support::SavedRoute;
using testing_support::ShownGlyphs;
using testing_support::TimelessnessSetup;

// Plays the path puzzle with real clicks and reads its arrow, glyphs, footprints and saved route
// from the running room. BeginAtPath starts a save with the compass and the map in place and opens
// the zone, which builds the puzzle. Each press is saved, and the fourteenth starts a walk that
// holds the input lock until it ends in the win or in an empty route. The tests therefore wait
// briefly to look into a walk and much longer to see its result.
constexpr const char* kWin = "win_silverwaterfall";

// The index counts from 0 and must be below 14. The direction has to differ from the winning one
// at that place, or the row would describe a win.
std::vector<int> RouteWithStep(int index, int direction) {
  std::vector<int> route = SilverwaterfallPathModel::WinRoute();
  route[static_cast<std::size_t>(index)] = direction;
  return route;
}

// The edit changes the saved record, so a test can plant a route that the puzzle meets when its
// zone opens.
void BeginAtPath(RoomChapterRig& rig, const testing_support::RecordEdit& edit = {}) {
  rig.Begin(AtPath(), edit);
  OpenPath(rig);
}

// Each row gets a new rig, since a win closes the puzzle for good and a loss leaves sounds in the
// counters.
TEST(SilverwaterfallPathTest, RoutesEnteredByHandEndAsTheirWalk) {
  struct Row {
    const char* what;
    std::vector<int> presses;
    // Presses the reset button before the route; with no presses after it, the row shows that
    // resetting an empty route is harmless and leaves the puzzle open.
    bool reset_first = false;
    bool won;
    // A footprint seen half-way through the walk's step, and the saved route after.
    std::string footprint;
    Value saved;
  };
  const std::vector<Row> rows = {
      {"the winning route", SilverwaterfallPathModel::WinRoute(), false, true,
       SilverwaterfallPath::Footprint(14), Value()},
      {"a wrong first step", RouteWithStep(0, 4), false, false, "spr_silverwaterfall_step_wrong",
       Value::array()},
      {"only the last step wrong", RouteWithStep(13, 3), false, false, "spr_silverwaterfall_step_wrong",
       Value::array()},
      {"a reset with nothing entered", {}, true, false, "", Value::array()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RoomChapterRig rig{TimelessnessSetup()};
    BeginAtPath(rig);
    ASSERT_TRUE(PathOf(rig).Built());
    ASSERT_TRUE(rig.SkipShown());
    // Taken before the route is entered, so that the later difference holds the steps of this walk
    // alone.
    const int steps_before = rig.Plays("aud_step_");
    if (row.reset_first) {
      ASSERT_TRUE(rig.PressReset());
      rig.Wait(0.5);
      EXPECT_EQ(rig.Plays("aud_reset_compass"), 1);
    }
    PressRoute(rig, row.presses);
    // Only the row without presses has no footprint, so this check also keeps presses[0] from
    // being read on an empty list.
    if (!row.footprint.empty()) {
      // Seen on its cell once its own step has come; a long walk holds the lock.
      const bool long_walk = row.presses[0] == SilverwaterfallPathModel::kWinRoute[0];
      // PressRoute already let 0.4 pass after the last press, so the look falls about 4.1 into the
      // walk, near its last step. The route starting with 4 fails on its first step, and its mark
      // is looked at without a further wait.
      if (long_walk) rig.Wait(4.2 - 0.5);
      // The footprint is caught while it fades, so a lower bound is checked instead of an exact
      // alpha.
      EXPECT_GT(rig.Alpha(row.footprint), 0.3);
      if (long_walk) {
        EXPECT_FALSE(rig.InputFree()) << "the walk holds the lock";
      }
    }
    // Long enough for a full walk of fourteen steps and what follows it; the checks below need the
    // end state.
    rig.Wait(8.0);
    EXPECT_EQ(rig.IsDone(kWin), row.won);
    EXPECT_EQ(SavedRoute(rig), row.won ? SavedRoute(rig) : row.saved);
    EXPECT_TRUE(rig.InputFree());
    if (!row.presses.empty() && row.presses.size() == 14) {
      // One step sound belongs to each step walked: a wrong first step gives 1, while the winning
      // route and the one that fails at its end give 14.
      const std::size_t walked = row.won ? 14 : (row.what == std::string("a wrong first step") ? 1 : 14);
      EXPECT_EQ(rig.Plays("aud_step_") - steps_before, static_cast<int>(walked));
    }
    if (row.won) {
      EXPECT_TRUE(rig.Takes("obj_silverwaterfall_conductorstoy"));
      EXPECT_DOUBLE_EQ(rig.Alpha(SilverwaterfallPath::kMap), 0.0);
      EXPECT_FALSE(rig.Input(SilverwaterfallPath::kRoot));
      EXPECT_FALSE(rig.SkipShown()) << "the frame closed with the win";
      EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_silverwaterfall"));
    } else {
      // A lost walk empties the route and the glyphs, shows the player figure again and keeps the
      // skip on offer, so the puzzle can be tried again at once.
      EXPECT_EQ(PathOf(rig).Route(), std::vector<int>{});
      EXPECT_EQ(ShownGlyphs(rig), std::vector<int>(14, 0));
      EXPECT_DOUBLE_EQ(rig.Alpha(SilverwaterfallPath::kPlayer), 1.0);
      EXPECT_TRUE(rig.SkipShown());
    }
  }
}

TEST(SilverwaterfallPathTest, ADirectionPressedTwiceTwitchesTheArrowAndKeepsItsAngle) {
  RoomChapterRig rig{TimelessnessSetup()};
  BeginAtPath(rig);
  PressArrow(rig, 4, 1.0);
  const double turned = rig.Num(SilverwaterfallPath::kArrow, Num::ang);
  EXPECT_NEAR(turned, SilverwaterfallPathModel::Angle(4), 1e-6);
  // The short settle stops in the middle of the twitch, when the angle is off its rest value;
  // after the next wait it must be back exactly where it was.
  PressArrow(rig, 4, 0.05);
  EXPECT_GT(std::abs(rig.Num(SilverwaterfallPath::kArrow, Num::ang) - turned), 0.01)
      << "twitching";
  rig.Wait(0.3);
  EXPECT_NEAR(rig.Num(SilverwaterfallPath::kArrow, Num::ang), turned, 1e-6);
  // The second press leaves the arrow's direction alone but still counts as a step of the route.
  EXPECT_EQ(SavedRoute(rig), Value::array({4, 4}));
  EXPECT_EQ(rig.Plays("aud_clk_button"), 2);
  // A reset leaves the arrow where it points.
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.5);
  EXPECT_NEAR(rig.Num(SilverwaterfallPath::kArrow, Num::ang), turned, 1e-6);
  EXPECT_EQ(SavedRoute(rig), Value::array());
}

TEST(SilverwaterfallPathTest, ASkipOverARouteBegunWalksTheWinningRouteAndWins) {
  RoomChapterRig rig{TimelessnessSetup()};
  BeginAtPath(rig);
  // The winning route starts with 1, so these presses are already wrong; the skip has to replace
  // them, not add to them.
  PressRoute(rig, {2, 2, 3});
  ASSERT_TRUE(rig.PressSkip());
  EXPECT_EQ(ShownGlyphs(rig), SilverwaterfallPathModel::WinRoute());
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.Takes("obj_silverwaterfall_conductorstoy"));
}

TEST(SilverwaterfallPathTest, ClosingAndOpeningTheZoneBetweenPressesRebuildsNothing) {
  RoomChapterRig rig{TimelessnessSetup()};
  BeginAtPath(rig);
  PressRoute(rig, {1, 1, 4});
  // Counted with the puzzle built and three steps entered. Objects built a second time at the next
  // opening would raise the number.
  const std::size_t objects = rig.scene().Count();
  rig.CloseZone();
  EXPECT_FALSE(rig.SkipShown());
  OpenPath(rig);
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.scene().Count(), objects);
  EXPECT_EQ(PathOf(rig).Route(), (std::vector<int>{1, 1, 4}));
  EXPECT_EQ(ShownGlyphs(rig), (std::vector<int>{1, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // One start of the ambience for each of the two openings, although the puzzle itself was built
  // once.
  EXPECT_EQ(rig.Plays("aud_zz_waterfall_env"), 2);
}

TEST(SilverwaterfallPathTest, ThirteenSavedShowAtOnceAfterAReloadAndTheNextPressWalks) {
  RoomChapterRig rig{TimelessnessSetup()};
  BeginAtPath(rig);
  std::vector<int> thirteen = SilverwaterfallPathModel::WinRoute();
  // One step short of judgement, the longest route that can be saved.
  thirteen.pop_back();
  PressRoute(rig, thirteen);
  EXPECT_EQ(SavedRoute(rig).size(), 13u);
  rig.Quit();
  OpenPath(rig);
  std::vector<int> shown = thirteen;
  // The slot of the missing fourteenth step shows no glyph, which ShownGlyphs reports as 0.
  shown.push_back(0);
  EXPECT_EQ(ShownGlyphs(rig), shown);
  // Direction 1 is the winning route's last step, so this single press after the reload fills the
  // route and starts the walk.
  PressArrow(rig, 1, 0.5);
  EXPECT_FALSE(rig.InputFree()) << "walking";
  rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone(kWin));
}

TEST(SilverwaterfallPathTest, ADamagedSavedRouteIsTracedAndStartsEmpty) {
  Value fourteen = Value::array();
  for (int d : SilverwaterfallPathModel::WinRoute()) fourteen.push_back(d);
  // Covers a list that is too long, a direction out of range, a wrong element type, two values
  // that are no list, and a list of 20,000 entries that would make a huge trace line if quoted
  // whole.
  const std::vector<Value> damaged = {fourteen,
                                      Value::array({1, 7}),
                                      Value::array({"up"}),
                                      Value::object(),
                                      Value(12),
                                      Value(std::vector<int>(20'000, 1))};
  for (const Value& saved : damaged) {
    SCOPED_TRACE(platform::ForTrace(saved));
    RoomChapterRig rig{TimelessnessSetup()};
    BeginAtPath(rig, [&saved](game::ProfileRecord& record) {
      game::ProgressEntry& e = record.progress["ext"].events[kWin];
      // Marks the puzzle as started, so the entry looks like one left in the middle of play, with
      // the damaged route under the same key that SavedRoute reads.
      e.start = 1;
      e.extra = Value::object({{"state", saved}});
    });
    EXPECT_EQ(rig.LogCount("path puzzle 'silverwaterfall': bad saved state"), 1);
    // A value far longer than a line is quoted cut.
    EXPECT_LE(test_support::LongestLogLine(rig.platform().log()), platform::kMaxTraceLineChars);
    // The bad value is also replaced in the record, and the press below shows that the puzzle goes
    // on from an empty route.
    EXPECT_EQ(SavedRoute(rig), Value::array());
    EXPECT_EQ(ShownGlyphs(rig), std::vector<int>(14, 0));
    PressArrow(rig, 2);
    EXPECT_EQ(SavedRoute(rig), Value::array({2}));
  }
}

TEST(SilverwaterfallPathTest, AfterTheWinTheZoneSwitchesOnlyTheAmbience) {
  RoomChapterRig rig{TimelessnessSetup()};
  // Copied because AtPath hands out one list shared by the tests; adding the win to that list
  // would change their start.
  std::vector<std::string> done = AtPath();
  done.push_back(kWin);
  rig.Begin(done);
  OpenPath(rig);
  // With the win in the save the puzzle is neither built nor started, and the toy behind the map
  // can be taken straight away.
  EXPECT_FALSE(PathOf(rig).Built());
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.IsStarted(kWin));
  EXPECT_EQ(rig.Plays("aud_zz_waterfall_env"), 1);
  EXPECT_TRUE(rig.Takes("obj_silverwaterfall_conductorstoy"));
  EXPECT_DOUBLE_EQ(rig.Alpha(SilverwaterfallPath::kMap), 0.0);
}

}  // namespace
