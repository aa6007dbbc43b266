// Agatha's power in the kitchen's first-stone zone: one table of click
// sequences with the round, the lamps, the lit signs and the saved fields
// after each; a reload in the middle of a round; the win for good; and
// saved fields that are no state.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen_setup.h"

namespace {

using game::level1::CastleKitchen;
using platform::Value;
using testing_support::RoomChapterRig;

// Drives the sign puzzle with short step lists and compares the scene with the saved fields.
// StartPuzzle brings a begun rig to the running puzzle, Play carries out the steps, and Saved and
// LitLamps read the result. A round is passed by lighting its pair in either order: 1 and 3, then
// 1 and 4, then 2 and 3. The later tests quit in the middle or write the saved fields by hand
// first, to see what a load makes of them.
constexpr double kTransition = 3.0;

// Signs are numbered 1 to 4 and lamps 1 to 3. Both count as lit at alpha 1.0.
std::string Sign(int k) { return "spr_mmg_agathapower_choice" + std::to_string(k); }
std::string Lamp(int i) { return "spr_firststone_progress_lvl_" + std::to_string(i); }

// The puzzle running in its zone: the stone clicked three times.
void StartPuzzle(RoomChapterRig& rig) {
  rig.Begin();
  rig.Did({"use_magicturn", "clk_firststone"});
  // The zone has to be open and given a moment before the tests ask whether the puzzle has
  // started.
  rig.OpenZone("firststone");
  rig.Wait(1.0);
}

// "1" to "4" click a sign, "now4" clicks sign 4 at once after the step
// before, "wait" lets a transition or the lost animation run, "reset" and
// "skip" are the puzzle's buttons.
void Play(RoomChapterRig& rig, const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    if (step == "wait") {
      rig.Wait(kTransition);
    } else if (step == "reset") {
      // Reset and Skip are called on the room object itself, inside Run, instead of by clicking a
      // button.
      rig.Run([&] { rig.As<CastleKitchen>()->Reset("win_agathapower"); });
      rig.Wait(1.0);
    } else if (step == "skip") {
      rig.Run([&] { rig.As<CastleKitchen>()->Skip("win_agathapower"); });
      rig.Wait(1.0);
    } else if (step.starts_with("now")) {
      // The prefix is cut off, so "now2" clicks sign 2. This click goes straight to the platform
      // with no wait after it.
      rig.platform().Click(Sign(std::stoi(step.substr(3))));
    } else {
      // All word steps must be caught above, as std::stoi throws on text without a number. The 0.2
      // s is far shorter than a transition, so in "1", "3", "now2" the last click falls inside the
      // change to round 2.
      rig.Click(Sign(std::stoi(step)), 0.2);
    }
  }
  // Lets the last change settle even when the list does not end with "wait".
  rig.Wait(kTransition);
}

// Gives a default Value while the entry holds no puzzle fields.
Value Saved(RoomChapterRig& rig) {
  const Value& extra = rig.Entry("win_agathapower").extra;
  return extra.contains("puzzle") ? extra["puzzle"] : Value();
}

int LitLamps(RoomChapterRig& rig) {
  int n = 0;
  // A lamp still fading is not counted, so call this once the transition is over.
  for (int i = 1; i <= 3; ++i) n += rig.Alpha(Lamp(i)) == 1.0 ? 1 : 0;
  return n;
}

// One row of steps with the state expected after them. The round is the saved one: 4 after a win
// by play, but a skip leaves it where it was. The lamps count the rounds passed, and the size of
// choices is also the expected click count.
struct Sequence {
  const char* name;
  std::vector<std::string> steps;
  bool won;
  int round;
  int lamps;
  // Compared only in rows that are not won, because the win takes the puzzle away.
  std::set<int> lit;
  std::vector<std::string> choices;  // the saved list
};

TEST(AgathaPowerTest, ClickSequencesGiveTheirRoundLampsSignsAndSavedFields) {
  // A wrong pair clears the signs but keeps the round: 1, 3, then 1, 4 leads to round 3 with two
  // lamps, and 4, 1 there is round 2's pair, so round 3 and both lamps stay. A skip clears nothing
  // in the save: with sign 4 lit in round 2 it leaves round 2 and the list "4".
  const std::vector<Sequence> rows = {
      {"round 1, 1 then 3", {"1", "3", "wait"}, false, 2, 1, {}, {}},
      {"round 1, 3 then 1", {"3", "1", "wait"}, false, 2, 1, {}, {}},
      {"round 2, 1 then 4", {"1", "3", "wait", "1", "4", "wait"}, false, 3, 2, {}, {}},
      {"round 2, 4 then 1", {"1", "3", "wait", "4", "1", "wait"}, false, 3, 2, {}, {}},
      {"round 3, 2 then 3",
       {"1", "3", "wait", "1", "4", "wait", "2", "3", "wait"},
       true,
       4,
       3,
       {},
       {}},
      {"round 3, 3 then 2",
       {"1", "3", "wait", "1", "4", "wait", "3", "2", "wait"},
       true,
       4,
       3,
       {},
       {}},
      {"round 1's pair in round 2", {"1", "3", "wait", "1", "3", "wait"}, false, 2, 1, {}, {}},
      {"round 2's pair in round 3",
       {"1", "3", "wait", "1", "4", "wait", "4", "1", "wait"},
       false,
       3,
       2,
       {},
       {}},
      {"a wrong pair after round 1", {"1", "3", "wait", "2", "4", "wait"}, false, 2, 1, {}, {}},
      {"a lit sign switched off", {"2", "2"}, false, 1, 0, {}, {}},
      {"switched off and another lit", {"2", "2", "4"}, false, 1, 0, {4}, {"4"}},
      {"one sign in round 2", {"1", "3", "wait", "4"}, false, 2, 1, {4}, {"4"}},
      {"reset in round 3", {"1", "3", "wait", "1", "4", "wait", "2", "reset"}, false, 1, 0, {}, {}},
      {"skip in round 2", {"1", "3", "wait", "4", "skip"}, true, 2, 1, {}, {"4"}},
      {"a click in the transition", {"1", "3", "now2", "wait"}, false, 2, 1, {}, {}},
  };
  for (const Sequence& row : rows) {
    SCOPED_TRACE(row.name);
    RoomChapterRig rig{testing_support::CastleKitchenSetup()};
    StartPuzzle(rig);
    ASSERT_TRUE(rig.IsStarted("win_agathapower"));
    ASSERT_EQ(rig.Alpha("spr_firststone_task1"), 1.0);
    Play(rig, row.steps);
    EXPECT_EQ(rig.IsDone("win_agathapower"), row.won);
    EXPECT_EQ(LitLamps(rig), row.lamps);
    const Value saved = Saved(rig);
    // The default of -1 matches no row, so a missing field fails instead of passing for a real
    // value.
    EXPECT_EQ(saved.value("cur_round", -1), row.round);
    EXPECT_EQ(saved.value("clk_count", -1), static_cast<int>(row.choices.size()));
    EXPECT_EQ(saved.value("cur_choices", Value()), Value(row.choices));
    if (row.won) {
      EXPECT_TRUE(rig.Has("inv_lockelement33"));
      EXPECT_FALSE(rig.Exists("obj_mmg_agathapower"));
      continue;
    }
    // Exactly one task picture may show, that of the current round.
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(rig.Alpha("spr_firststone_task" + std::to_string(r)), r == row.round ? 1.0 : 0.0)
          << r;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.Alpha(Sign(k)), row.lit.count(k) ? 1.0 : 0.0) << k;
    EXPECT_EQ(rig.Num("obj_int_lock", platform::Num::input), 0.0) << "input unlocked";
  }
}

TEST(AgathaPowerTest, AReloadInRoundTwoWithOneSignLitGoesOnFromThere) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  StartPuzzle(rig);
  Play(rig, {"1", "3", "wait", "4"});
  rig.Quit();
  rig.OpenZone("firststone");
  EXPECT_EQ(rig.Alpha("spr_firststone_task2"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_mmg_agathapower_round2"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_firststone_task1"), 0.0);
  EXPECT_EQ(rig.Alpha(Sign(4)), 1.0);
  EXPECT_EQ(rig.Alpha(Sign(1)), 0.0);
  EXPECT_EQ(LitLamps(rig), 1);
  EXPECT_EQ(rig.Alpha(Lamp(1)), 1.0);
  // One click is enough because sign 4 came back lit from the save; with sign 1 it makes round 2's
  // pair.
  Play(rig, {"1", "wait"});
  EXPECT_EQ(Saved(rig).value("cur_round", -1), 3);
  EXPECT_EQ(rig.Alpha("spr_firststone_task3"), 1.0);
}

TEST(AgathaPowerTest, AfterTheWinNoReplayStartsThePuzzleAgain) {
  RoomChapterRig rig{testing_support::CastleKitchenSetup()};
  StartPuzzle(rig);
  Play(rig, {"skip"});
  ASSERT_TRUE(rig.IsDone("win_agathapower"));
  const int starts = rig.Sounds("aud_start_mmg");
  // Marks the won event as done again in the live run; the start sound must not play a second
  // time.
  rig.Did({"win_agathapower"});
  EXPECT_EQ(rig.Sounds("aud_start_mmg"), starts);
  EXPECT_FALSE(rig.Exists("obj_mmg_agathapower"));
  rig.Quit();
  EXPECT_FALSE(rig.Exists("obj_mmg_agathapower"));
  EXPECT_EQ(rig.Alpha("anm_firststone_key"), 1.0);
  EXPECT_EQ(LitLamps(rig), 0) << "the skip came in round 1";
  EXPECT_EQ(rig.Sounds("aud_start_mmg"), 0);
  // Starts as true, so the false checked below can only come from Skip refusing a puzzle that is
  // already won.
  bool skipped = true;
  rig.Run([&] { skipped = rig.As<CastleKitchen>()->Skip("win_agathapower"); });
  EXPECT_FALSE(skipped);
}

// Fields put into the save as they stand, past the puzzle's own saving.
struct BadSave {
  const char* name;
  Value fields;
};

TEST(AgathaPowerTest, SavedFieldsThatAreNoStateAreTracedAndStartRoundOne) {
  // The rows break different rules: a round beyond 4, a sign listed twice, choices that are no
  // list, and a count of 2 beside an empty list.
  const std::vector<BadSave> rows = {
      {"round 9", {{"cur_round", 9}, {"clk_count", 0}, {"cur_choices", Value::array()}}},
      {"the same sign twice",
       {{"cur_round", 1}, {"clk_count", 2}, {"cur_choices", Value::array({"5", "5"})}}},
      {"choices as a number", {{"cur_round", 2}, {"clk_count", 1}, {"cur_choices", 3}}},
      {"a count beside no signs",
       {{"cur_round", 2}, {"clk_count", 2}, {"cur_choices", Value::array()}}},
  };
  for (const BadSave& row : rows) {
    SCOPED_TRACE(row.name);
    RoomChapterRig rig{testing_support::CastleKitchenSetup()};
    StartPuzzle(rig);
    // Written before Quit, so that the next load finds these fields.
    rig.Entry("win_agathapower").extra["puzzle"] = row.fields;
    rig.Quit();
    // The trace must already be there before the zone is opened.
    EXPECT_GE(rig.LogCount("bad saved state"), 1);
    rig.OpenZone("firststone");
    const Value saved = Saved(rig);
    EXPECT_EQ(saved.value("cur_round", -1), 1);
    EXPECT_EQ(saved.value("clk_count", -1), 0);
    EXPECT_EQ(saved.value("cur_choices", Value()), Value::array());
    EXPECT_EQ(rig.Alpha("spr_firststone_task1"), 1.0);
    EXPECT_EQ(LitLamps(rig), 0);
    // Shows that the replaced state is playable, not just well-formed: round 1's pair leads on to
    // round 2.
    Play(rig, {"1", "3", "wait"});
    EXPECT_EQ(Saved(rig).value("cur_round", -1), 2) << "plays on from round 1";
  }
}

// A save from before the first round's set-up, or from inside the win.
TEST(AgathaPowerTest, ASavedRoundOutsidePlaySetsUpRoundOneOrPlaysTheWin) {
  // Unlike round 9 above, 0 and 4 are accepted values and must leave no trace in the log.
  for (int round : {0, 4}) {
    SCOPED_TRACE(round);
    RoomChapterRig rig{testing_support::CastleKitchenSetup()};
    StartPuzzle(rig);
    rig.Entry("win_agathapower").extra["puzzle"] =
        Value{{"cur_round", round}, {"clk_count", 0}, {"cur_choices", Value::array()}};
    rig.Quit();
    // Gives a win resumed from round 4 time to play out. No click is made and no zone opened, yet
    // the event and the lock element must follow.
    rig.Wait(testing_support::kKitchenStep);
    EXPECT_EQ(rig.LogCount("bad saved state"), 0);
    if (round == 4) {
      EXPECT_TRUE(rig.IsDone("win_agathapower"));
      EXPECT_TRUE(rig.Has("inv_lockelement33"));
      continue;
    }
    rig.OpenZone("firststone");
    EXPECT_EQ(Saved(rig).value("cur_round", -1), 1);
    EXPECT_EQ(rig.Alpha("spr_firststone_task1"), 1.0);
  }
}

}  // namespace
