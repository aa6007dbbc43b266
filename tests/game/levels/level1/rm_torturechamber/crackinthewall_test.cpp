// The crack in the wall and the end of chapter 1 on the game's assets: the
// points and their pools, a wrong point, leaving and reloading mid-puzzle,
// reset and skip through the HUD buttons, the locked crash, the outro
// watched or skipped, the switch to chapter 2, and bad saved steps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levels/level1/rm_torturechamber/crackinthewall.h"
#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "game/levels/level1/rm_torturechamber/torturechamber_setup.h"
#include "game/shared/hubs.h"

namespace {

using game::level1::CrackInTheWall;
using platform::Num;
using testing_support::RoomChapterRig;

// Plays the crack puzzle from its start to the switch of chapter. Begin reaches it by dropping the
// hanging ball, while Resume writes a step into the save and reloads. Point clicks one point, and
// Offered, Lit, Found and Value read the result from the highlights, the icons, the drawn crack
// and the saved step. The last point or a skip starts the crash, after which the win is recorded,
// the outro plays and the game switches to the next chapter; the later tests follow that chain and
// check that each part runs once.
constexpr const char* kWin = "win_crackinthewall";
constexpr double kEntrance = testing_support::kChamberEntrance;
// The opacity both of a highlight on offer and of a lit icon. It is compared exactly, so a tween
// has to be over before Offered or Lit is asked.
constexpr double kOffered = 0.75;
// Seconds that cover the whole outro when nobody skips it.
constexpr double kOutro = 7.0;

class CrackInTheWallTest : public ::testing::Test {
 protected:
  // In the zone with the puzzle just started by the hanging ball.
  void Begin() {
    rig.Begin();
    rig.Wait(kEntrance);
    rig.Did({"get_hanging_ball"});
    // Puts the ball in the inventory only if marking the event has not already done so.
    if (!rig.Has("inv_hanging_ball")) rig.Give({"inv_hanging_ball"});
    rig.OpenZone("crackinthewall");
    rig.Drop("inv_hanging_ball", "obj_crackinthewall_use_hanging_ball", 4.0);
  }
  // A save with the ball used and the puzzle at `value`, then the zone opened.
  void Resume(const platform::Value& value) {
    // The events and the step are written straight into the record and saved before Quit, because
    // the reload reads the save. The value may be of any type, which lets the tests store broken
    // steps.
    rig.Begin();
    rig.Wait(kEntrance);
    rig.Run([&] {
      rig.hubs().cmn.SetEventDone("get_hanging_ball");
      rig.hubs().cmn.SetEventDone("use_hanging_ball");
      rig.hubs().cmn.SetEventStart(kWin);
      rig.Entry(kWin).extra["value"] = value;
      rig.hubs().common.SaveAll();
    });
    rig.Quit();
    rig.OpenZone("crackinthewall");
  }
  void Point(int i, double settle = 0.5) {
    ASSERT_TRUE(rig.Click(CrackInTheWall::ClickArea(i), settle)) << i;
  }
  // A point counts only when its highlight is at full offer and its area takes clicks, so one that
  // is merely visible or merely clickable is left out. A set makes the order in the expected lists
  // irrelevant.
  std::set<int> Offered() {
    std::set<int> out;
    for (int i = 1; i <= CrackInTheWall::kPoints; ++i)
      if (rig.Alpha(CrackInTheWall::Highlight(i)) == kOffered &&
          rig.Num(CrackInTheWall::ClickArea(i), Num::input) == 1.0)
        out.insert(i);
    return out;
  }
  std::set<int> Lit() {
    std::set<int> out;
    for (int k = 1; k <= CrackInTheWall::kSteps; ++k)
      if (rig.Alpha(CrackInTheWall::Icon(k)) == kOffered) out.insert(k);
    return out;
  }
  // Needs both the crack's segment and the point's own mark, so a step drawn by half is not
  // counted.
  std::set<int> Found() {
    std::set<int> out;
    for (int k = 1; k <= CrackInTheWall::kSteps; ++k)
      if (rig.Alpha(CrackInTheWall::Segment(k)) == 1.0 &&
          rig.Alpha(CrackInTheWall::FoundPoint(k)) == 1.0)
        out.insert(k);
    return out;
  }
  // Null when no step is saved, so a comparison with a number fails instead of passing by chance.
  platform::Value Value() { return rig.Entry(kWin).extra.value("value", platform::Value()); }
  // The outro is recognised by its skip button, which has to exist and be effectively visible.
  bool OutroShown() {
    const platform::Object* o = rig.scene().Find("obj_int_dialog_video_skip");
    return o && rig.scene().EffectivelyVisible(*o);
  }

  RoomChapterRig rig{testing_support::TortureChamberSetup()};
};

TEST_F(CrackInTheWallTest, TheFirstStartOffersThreePointsAndAWrongOneOnlyBlinks) {
  Begin();
  ASSERT_TRUE(rig.IsDone("use_hanging_ball"));
  EXPECT_TRUE(rig.hubs().cmn.IsEventStart(kWin));
  EXPECT_EQ(Offered(), (std::set<int>{1, 6, 7}));
  EXPECT_EQ(Lit(), std::set<int>{});
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(rig.Alpha(CrackInTheWall::kLayer), 1.0);

  // The wait of 0.125 s lands inside the blink, where the highlights are below 0.2; half a second
  // later they are back at 0.75.
  Point(6, 0.125);
  EXPECT_EQ(rig.Sounds("aud_clk_wrong_brick"), 1);
  EXPECT_LT(rig.Alpha(CrackInTheWall::Highlight(1)), 0.2) << "the offered points blink";
  EXPECT_LT(rig.Alpha(CrackInTheWall::Highlight(7)), 0.2);
  rig.Wait(0.5);
  EXPECT_EQ(Offered(), (std::set<int>{1, 6, 7}));
  EXPECT_EQ(Value(), 1);
  Point(1);
  EXPECT_EQ(Found(), std::set<int>{1}) << "the step stayed 1";
  EXPECT_EQ(rig.Sounds("aud_clk_crack_brick_"), 1);
}

TEST_F(CrackInTheWallTest, StepsOneToFourOfferTheirPoolsAndLightTheirIcons) {
  Begin();
  // Row k - 1 is the offer after point k. Point 1 turns 1, 6, 7 into 2 and 6 to 11: the found
  // point goes, the wrong ones stay, and the next right one joins with new wrong ones.
  const std::vector<std::set<int>> offered = {{6, 7, 2, 8, 9, 10, 11},
                                              {6, 7, 8, 9, 10, 11, 3, 12, 13},
                                              {6, 7, 8, 9, 10, 11, 12, 13, 4, 14, 15, 16, 17},
                                              {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 5}};
  std::set<int> lit;
  // Stops at 4, since the fifth point ends the puzzle and starts the crash.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Point(k);
    lit.insert(k);
    EXPECT_EQ(Offered(), offered[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(Lit(), lit);
    EXPECT_EQ(Value(), k + 1);
  }
}

TEST_F(CrackInTheWallTest, LeavingAtStepThreeOrReloadingResumesThere) {
  Begin();
  Point(1);
  Point(2);
  const std::set<int> at_three = {6, 7, 8, 9, 10, 11, 3, 12, 13};
  rig.CloseZone();
  rig.OpenZone("crackinthewall");
  EXPECT_EQ(Offered(), at_three);
  EXPECT_EQ(Lit(), (std::set<int>{1, 2}));
  EXPECT_EQ(Found(), (std::set<int>{1, 2}));
  EXPECT_EQ(Value(), 3);

  // The first return only closed the zone. This one goes through a save and a reload, and both
  // must give the same step, icons and points.
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Quit();
  rig.OpenZone("crackinthewall");
  EXPECT_EQ(Offered(), at_three);
  EXPECT_EQ(Lit(), (std::set<int>{1, 2}));
  EXPECT_EQ(Found(), (std::set<int>{1, 2}));
  Point(3);
  EXPECT_EQ(Value(), 4) << "play goes on from step 3";
}

TEST_F(CrackInTheWallTest, ResetAtStepFourStartsOverAndSkipAtStepTwoBreaksTheWall) {
  Begin();
  for (int k = 1; k <= 3; ++k) Point(k);
  ASSERT_EQ(Value(), 4);
  // Three points are found here, so the reset has icons, segments and a step of 4 to clear.
  EXPECT_TRUE(rig.PressReset());
  rig.Wait(0.3);
  EXPECT_EQ(Offered(), (std::set<int>{1, 6, 7}));
  EXPECT_EQ(Lit(), std::set<int>{});
  EXPECT_EQ(Found(), std::set<int>{});
  EXPECT_EQ(Value(), 1);

  Point(1);
  EXPECT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  // A skip wins without filling in points 2 to 5.
  EXPECT_EQ(Found(), std::set<int>{1}) << "the points not found stay unshown";
  EXPECT_FALSE(rig.Exists("spr_crackinthewall_wall"));
  EXPECT_FALSE(rig.Exists(CrackInTheWall::kLayer));
  EXPECT_EQ(rig.Alpha("spr_torturechamber_crackinthewall_break"), 1.0);
  EXPECT_EQ(rig.Sounds("aud_crash_brickwall"), 1);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_outro"), 1);
}

TEST_F(CrackInTheWallTest, NoClickCountsAfterTheFifthPointUntilTheCrashEnds) {
  Begin();
  for (int k = 1; k <= 4; ++k) Point(k);
  // The short settle leaves the crash running, so the clicks and the skip below fall inside it.
  Point(5, 0.05);
  for (int i : {6, 17, 5}) rig.Click(CrackInTheWall::ClickArea(i), 0.05);
  // A skip during the crash finds the win under way.
  rig.Run([&] { rig.world().FindAs<game::level1::TortureChamber>("rm_torturechamber")->Skip(""); });
  EXPECT_EQ(rig.Sounds("aud_clk_wrong_brick"), 0);
  // One sound for each of the five right points; the extra click on 5 adds none.
  EXPECT_EQ(rig.Sounds("aud_clk_crack_brick_"), 5);
  EXPECT_FALSE(rig.IsDone(kWin)) << "the crash is still under way";
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(rig.Sounds("aud_crash_brickwall"), 1) << "the win ran once";
  EXPECT_EQ(Found(), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(CrackInTheWallTest, WinningWithTheBladeStillThereKeepsTheZoneAndTheOutroFollows) {
  Begin();
  for (int k = 1; k <= 5; ++k) Point(k);
  rig.Wait(3.0);
  ASSERT_TRUE(rig.IsDone(kWin));
  // The win alone does not complete the zone here: it stays open with its gate in place, and the
  // outro starts over it.
  EXPECT_EQ(rig.OpenZoneName(), "zz_crackinthewall");
  EXPECT_TRUE(rig.Exists("gzz_torturechamber_crackinthewall"));
  EXPECT_TRUE(OutroShown());
  rig.Click("obj_int_dialog_video_skip", 2.0);
  EXPECT_EQ(rig.Switches(), 1);
}

// The parameter says whether the outro is skipped; both runs share the fixture's helpers and must
// end the same way.
class CrackInTheWallOutroTest : public CrackInTheWallTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(CrackInTheWallOutroTest, WatchedOrSkippedItWritesTheRecordAndSwitchesOnce) {
  const bool skip = GetParam();
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  ASSERT_TRUE(OutroShown());
  EXPECT_EQ(rig.Sounds("audio/level1/aud_outro"), 1);
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(kOutro);
  // Stops are counted from the sound journal, whose lines also carry the fade: a skip fades the
  // outro out over 0.2 s, while a watched one ends without a stop.
  int stops = 0;
  for (const std::string& line : rig.platform().sound().Journal())
    if (line.starts_with("stop ") && line.find("aud_outro") != std::string::npos) {
      ++stops;
      EXPECT_NE(line.find("fade=0.2"), std::string::npos) << line;
    }
  EXPECT_EQ(stops, skip ? 1 : 0) << "only a skip stops the outro's sound";
  EXPECT_TRUE(rig.IsDone("see_outro"));
  EXPECT_EQ(rig.Releases(), 1);
  EXPECT_EQ(rig.journal().With({"level2.Start"}),
            std::vector<std::string>{"level2.Start level2 rm_villagesquare"});
  // Waits another outro's length, so that a second switch set off late, for instance by an outro
  // still running after the skip, would be counted.
  rig.Wait(kOutro);
  EXPECT_EQ(rig.Switches(), 1) << "the end steps ran once";
}

INSTANTIATE_TEST_SUITE_P(Ends, CrackInTheWallOutroTest, ::testing::Bool());

TEST_F(CrackInTheWallTest, AnEntryAfterTheWinPlaysTheOutroAgainAndAfterItSwitchesAtOnce) {
  rig.Begin();
  rig.Wait(kEntrance);
  rig.Run([&] {
    // The win is marked without see_outro, the state of a game left during the outro; entering the
    // room must play it again.
    rig.hubs().cmn.SetEventDone(kWin);
    rig.hubs().common.SaveAll();
  });
  rig.Quit();
  EXPECT_TRUE(OutroShown());
  EXPECT_EQ(rig.Sounds("audio/level1/aud_outro"), 1);
  EXPECT_EQ(rig.Switches(), 0);
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("see_outro");
    // Points the save back at this room and chapter, so that the relaunch enters here.
    rig.progress().common.currentroom = "rm_torturechamber";
    rig.progress().common.chapter = "level1";
    rig.hubs().common.SaveAll();
  });
  // Closes, restarts and launches step by step. The outro's sound was counted once above and is
  // expected at 0 now, so the count belongs to the new run.
  rig.platform().Close();
  rig.Restart();
  rig.Launch();
  EXPECT_EQ(rig.Sounds("audio/level1/aud_outro"), 0);
  EXPECT_EQ(rig.Switches(), 1);
}

class CrackInTheWallBadStepTest : public CrackInTheWallTest,
                                  public ::testing::WithParamInterface<platform::Value> {};

TEST_P(CrackInTheWallBadStepTest, IsTracedAndThePuzzleStartsFromTheFirstStep) {
  Resume(GetParam());
  EXPECT_EQ(rig.LogCount("starts from the first"), 1);
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Offered(), (std::set<int>{1, 6, 7}));
  EXPECT_EQ(Lit(), std::set<int>{});
  Point(1);
  EXPECT_EQ(Value(), 2);
}

// 0 is below the first step and 9 beyond the fifth; "3" is text and 2.5 is not a whole number,
// though both would lie within the range.
INSTANTIATE_TEST_SUITE_P(Saves, CrackInTheWallBadStepTest,
                         ::testing::Values(platform::Value(0), platform::Value(9),
                                           platform::Value("3"), platform::Value(2.5)));

TEST_F(CrackInTheWallTest, AGoodSavedStepResumesWithoutATrace) {
  // A saved 4 means that three points are found and the fourth is next, so the offer matches the
  // one reached by playing points 1 to 3.
  Resume(4);
  EXPECT_EQ(rig.LogCount("starts from the first"), 0);
  EXPECT_EQ(Lit(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Found(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Offered(), (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 4, 14, 15, 16, 17}));
}

}  // namespace
