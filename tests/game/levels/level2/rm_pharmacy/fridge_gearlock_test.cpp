// The fridge's gear lock played in its zone: one table of button sequences
// with the gears' positions, angles and saved state after each; the
// controllers in both orders; the win with only the items still inside;
// saved states that are no state.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/levels/level2/rm_pharmacy/pharmacy_moves.h"
#include "support/platform/log_lines.h"

namespace {

using game::level2::FridgeGearLockModel;
using game::level2::FridgeGearLockState;
using platform::Value;
using testing_support::PharmacySetup;
using testing_support::RoomChapterRig;

// Key of the progress entry that IsDone and IsStarted look up and whose `extra` holds the saved
// "state". FridgeGearLockModel::kWin is something else: the winning gear positions.
constexpr const char* kWin = "win_fridge2";

// Folds an angle into 0 up to 360 so that turns made in either direction compare equal. std::fmod
// keeps the sign of its first argument, so a gear at -36 degrees stays -36 and needs the added 360
// to read 324.
double Degrees(double radians) {
  double d = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// Does not check that the lock was built, because tests also open the zone with one controller
// placed and after the win.
void OpenLock(RoomChapterRig& rig) {
  rig.OpenZone("fridge2");
  rig.Wait(1.0);
}

// "1".."3" press a button and let the move end, "now1".."now3" press at
// once, "reset" and "skip" are the frame's buttons, "reopen" closes and
// opens the zone, "reload" quits and comes back into the zone.
void Play(RoomChapterRig& rig, const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    if (step == "reset") {
      EXPECT_TRUE(rig.PressReset());
      rig.Wait(0.5);
    } else if (step == "skip") {
      EXPECT_TRUE(rig.PressSkip());
      rig.Wait(0.5);
    } else if (step == "reopen") {
      rig.CloseZone();
      OpenLock(rig);
    } else if (step == "reload") {
      rig.Quit();
      OpenLock(rig);
    } else if (step.starts_with("now")) {
      // No settling time, so the next step arrives while this move is still running.
      Press(rig, std::stoi(step.substr(3)), 0.0);
    } else {
      // std::stoi throws on a word that does not start with a number, so a misspelt step fails the
      // test instead of being passed over.
      Press(rig, std::stoi(step));
    }
  }
}

TEST(FridgeGearLockTest, ButtonSequencesGiveTheirGearsAnglesAndSavedState) {
  struct Row {
    std::vector<std::string> steps;
    FridgeGearLockModel::State gears;
    Value saved;  // null: nothing saved yet
  };
  // Positions add up modulo 8. Button 1 adds {1, 1, 7} and button 3 adds {1, 7, 1}, so "1", "3"
  // gives {2, 8, 8}, which is {2, 0, 0}. Two presses of button 2 give {14, 2, 2}, which is {6, 2,
  // 2}.
  const std::vector<Row> rows = {
      {{}, {0, 0, 0}, Value()},
      {{"1"}, {1, 1, 7}, Value::array({1, 1, 7})},  // gear 3 goes back the short way
      {{"reset"}, {0, 0, 0}, Value::array({0, 0, 0})},
      {{"1", "2", "reset"}, {0, 0, 0}, Value::array({0, 0, 0})},
      {{"now1", "now2"},
       {1, 1, 7},
       Value::array({1, 1, 7})},  // the second press comes during the move
      {{"1", "3", "reopen"}, {2, 0, 0}, Value::array({2, 0, 0})},
      {{"2", "2", "reload"}, {6, 2, 2}, Value::array({6, 2, 2})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.steps));
    RoomChapterRig rig{PharmacySetup()};
    BeginAtLock(rig);
    OpenLock(rig);
    ASSERT_TRUE(Lock(rig).Built());
    Play(rig, row.steps);
    // A row may end on a "now" press, which has had no time to finish; gears, angles and saved
    // state are read only after this wait.
    rig.Wait(0.5);
    EXPECT_EQ(Lock(rig).Gears(), row.gears);
    for (int g = 1; g <= 3; ++g)
      EXPECT_NEAR(Degrees(GearAngle(rig, g)), Degrees(FridgeGearLockModel::Angle(row.gears[g - 1])), 1e-6)
          << "gear " << g;
    // SavedGears yields null when the entry has no "state", so the row without steps shows that
    // opening a fresh lock writes nothing.
    EXPECT_EQ(SavedGears(rig), row.saved);
    EXPECT_TRUE(rig.SkipShown());
    EXPECT_TRUE(rig.PanelShown());
    EXPECT_TRUE(rig.InputFree());
    EXPECT_FALSE(rig.IsDone(kWin));
  }
}

TEST(FridgeGearLockTest, AMoveTurnsTheGearsOverAThirdOfASecondUnderTheLock) {
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  OpenLock(rig);
  Press(rig, 1, 0.15);
  EXPECT_FALSE(rig.InputFree());
  // Gear 3 goes from position 0 to 7, that is from 0 down to -36 degrees. Folded by Degrees, a
  // gear on the short way lies between 324 and 360; on the long way it would have to pass through
  // the angles below 324.
  const double turning = Degrees(GearAngle(rig, 3));
  EXPECT_GT(turning, 324.0) << "on its way back from 0 to 324";
  EXPECT_LT(turning, 360.0);
  EXPECT_TRUE(SavedGears(rig).is_null()) << "saved at the move's end";
  // Brings the time since the press to 0.35 s, just past the third of a second a move takes.
  rig.Wait(0.2);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(SavedGears(rig), Value::array({1, 1, 7}));
  EXPECT_EQ(rig.Sounds("aud_clk_controller"), 1);
}

TEST(FridgeGearLockTest, AResetAtTheStartWigglesTheGearsInPlace) {
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  OpenLock(rig);
  ASSERT_TRUE(rig.PressReset());  // half a second on, the wiggle is over
  EXPECT_NEAR(GearAngle(rig, 1), 0.0, 1e-6);
  // A reset saves the start positions even when no gear had to change.
  EXPECT_EQ(SavedGears(rig), Value::array({0, 0, 0}));
  // Once more, looked at a quarter of the way in.
  rig.platform().Click("obj_int_button_reset_impl");
  rig.Wait(0.075);
  for (int g = 1; g <= 3; ++g) EXPECT_GT(GearAngle(rig, g), 0.05) << "gear " << g;
  rig.Wait(0.3);
  for (int g = 1; g <= 3; ++g) EXPECT_NEAR(GearAngle(rig, g), 0.0, 1e-6) << "gear " << g;
  EXPECT_TRUE(rig.InputFree());
}

TEST(FridgeGearLockTest, SkipFromAMidStateWinsAndGrantsOnlyTheItemsStillInside) {
  RoomChapterRig rig{PharmacySetup()};
  // The cardboard counts as taken, and the lock starts from a reachable state that is not yet the
  // win.
  BeginAtLock(rig, [](game::ProfileRecord& r) {
    r.progress["std"].events["get_cardboard"].done = 1;
    r.progress["std"].events[kWin].extra = {{"state", Value::array({7, 3, 7})}};
  });
  OpenLock(rig);
  ASSERT_EQ(Lock(rig).Gears(), (FridgeGearLockModel::State{7, 3, 7}));
  EXPECT_TRUE(rig.PressSkip());  // and half a second
  // With the half second from PressSkip this makes 0.85 s, just short of the 0.9 s; the next wait
  // passes it at 0.95 s.
  rig.Wait(0.35);
  EXPECT_EQ(rig.Sounds("aud_open_fridge"), 0) << "the ice waits 0.9 s";
  rig.Wait(0.1);
  EXPECT_EQ(rig.Sounds("aud_open_fridge"), 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(SavedGears(rig), Value::array({7, 3, 7})) << "neither skip nor the win saves";
  EXPECT_TRUE(rig.Has("inv_screwdriver2"));
  EXPECT_TRUE(rig.Has("inv_handbagsupperplaque"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 2) << "the cardboard taken before is not given again";
  EXPECT_EQ(rig.Num("obj_fridge2_mmg_root", platform::Num::input), 0.0);
  EXPECT_EQ(rig.Num("obj_fridge2_use_fridgehandle", platform::Num::input), 1.0);
  EXPECT_EQ(rig.Alpha("spr_pharmacy_fridge2_open"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_pharmacy_fridge2_ice"));
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_fridge2"))
      << "the fridge handle, the moonflower and the cream are still to come";

  Press(rig, 1);
  // If the press counted, {7, 7, 7} would become {0, 0, 6}.
  EXPECT_EQ(Lock(rig).Gears(), FridgeGearLockModel::kWin) << "a won lock takes no press";
  rig.Quit();
  OpenLock(rig);
  EXPECT_FALSE(Lock(rig).Built()) << "never built again";
  EXPECT_EQ(rig.Alpha("anm_fridge2_ice"), 1.0);
  EXPECT_FALSE(rig.SkipShown());
}

TEST(FridgeGearLockTest, ThirteenPressesWinAndTheLastOneSavesNothing) {
  RoomChapterRig rig{PharmacySetup()};
  BeginAtLock(rig);
  OpenLock(rig);
  // Seven, three and two presses of the buttons leave the gears at {6, 0, 6}; one more press of
  // button 3 adds {1, 7, 1} and reaches {7, 7, 7}.
  Play(rig, {"1", "1", "1", "1", "1", "1", "1", "2", "2", "2", "3", "3"});
  const Value before = SavedGears(rig);
  Press(rig, 3, 0.0);
  rig.Wait(0.5);
  // The move itself is over by now, but after a winning move input stays blocked while the win
  // plays out.
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(SavedGears(rig), before);
  rig.Wait(5.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  for (const char* item : {"inv_cardboard", "inv_screwdriver2", "inv_handbagsupperplaque"})
    EXPECT_TRUE(rig.Has(item)) << item;
}

TEST(FridgeGearLockTest, ControllersInEitherOrderStartTheLockOnlyWithTheSecond) {
  for (bool blue_first : {true, false}) {
    SCOPED_TRACE(blue_first);
    RoomChapterRig rig{PharmacySetup()};
    // The controllers are handed over but not marked as used, so the two drops below have to start
    // the lock themselves.
    rig.Begin({"dlg_pharmacist1"});
    rig.Give({"inv_bluecontroller", "inv_redcontroller"});
    OpenLock(rig);
    const std::string first = blue_first ? "blue" : "red";
    const std::string second = blue_first ? "red" : "blue";
    DropOn(rig, "inv_" + first + "controller", "obj_fridge2_use_" + first + "controller");
    ASSERT_TRUE(rig.IsDone("use_" + first + "controller"));
    EXPECT_FALSE(Lock(rig).Built());
    EXPECT_FALSE(rig.SkipShown());
    EXPECT_FALSE(rig.PanelShown());
    rig.CloseZone();
    OpenLock(rig);
    EXPECT_FALSE(rig.SkipShown()) << "one controller: the zone opens without the frame";
    DropOn(rig, "inv_" + second + "controller", "obj_fridge2_use_" + second + "controller");
    ASSERT_TRUE(rig.IsDone("use_" + second + "controller"));
    // The second drop builds the lock in the zone that is already open; no reopening is needed.
    EXPECT_TRUE(Lock(rig).Built());
    EXPECT_TRUE(rig.IsStarted(kWin));
    EXPECT_TRUE(rig.SkipShown());
    EXPECT_EQ(rig.Alpha("spr_pharmacy_fridge2_bluecontroller"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_pharmacy_fridge2_redcontroller"), 1.0);
  }
}

TEST(FridgeGearLockTest, ASavedStateThatIsNoStateIsTracedAndTheLockStartsOverSaved) {
  // Every press changes all three gears by an odd amount, so reachable positions are all even or
  // all odd. {1, 0, 0} mixes the two, while {9, 9, 9} passes that rule but lies outside 0 to 7.
  const std::vector<Value> bad = {Value::array({1, 0, 0}), Value::array({9, 9, 9}),
                                  Value::array({1, 1}), Value("117"), Value::object()};
  for (const Value& saved : bad) {
    SCOPED_TRACE(saved.dump());
    RoomChapterRig rig{PharmacySetup()};
    BeginAtLock(rig, [&](game::ProfileRecord& r) {
      r.progress["std"].events[kWin].extra = {{"state", saved}};
    });
    OpenLock(rig);
    EXPECT_EQ(Lock(rig).Gears(), FridgeGearLockModel::kStart);
    // Unlike a fresh lock, one that refused its saved state writes the start positions as soon as
    // it opens.
    EXPECT_EQ(SavedGears(rig), Value::array({0, 0, 0}));
    EXPECT_EQ(rig.LogCount("is no reachable state"), 1);
    for (int g = 1; g <= 3; ++g) EXPECT_NEAR(Degrees(GearAngle(rig, g)), 0.0, 1e-6);
  }
}

// A saved state the buttons can reach comes back as it was saved, on every
// reload, beside whatever else the entry holds; anything else is traced and
// starts over, the rest of the entry kept.
TEST(FridgeGearLockTest, SavedStatesComeBackAsSavedOrAreTracedAndTheRestOfTheEntryStays) {
  struct Row {
    Value saved;
    bool valid;
  };
  // 4294967297 is 2^32 + 1 and would become a valid 1 if cut to 32 bits, so the range has to be
  // checked before narrowing. Whole numbers stored as floating point are refused too, and a
  // "state" that is present but null counts as bad, not as absent.
  const std::vector<Row> rows = {
      {Value::array({1, 1, 7}), true},
      {Value::array({7, 3, 7}), true},
      {Value::array({7, 7, 7}), true},
      {Value::array({0, 0, 0}), true},
      {Value::array({4294967297LL, 1, 7}), false},
      {Value::array({1.0, 1.0, 7.0}), false},
      {Value::array({-1, 1, 7}), false},
      {Value::array({1, 1, 7, 0}), false},
      {Value::array({Value::array({1}), 1, 7}), false},
      {Value(nullptr), false},
      {Value(std::vector<int>(20'000, 1)), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::ForTrace(row.saved));
    RoomChapterRig rig{PharmacySetup()};
    BeginAtLock(rig, [&](game::ProfileRecord& r) {
      game::ProgressEntry& entry = r.progress["std"].events[kWin];
      entry.start = 1;
      entry.extra = {{"state", row.saved}, {"note", "kept"}};
    });
    OpenLock(rig);
    ASSERT_TRUE(Lock(rig).Built());
    const Value expected = row.valid ? row.saved : Value::array({0, 0, 0});
    EXPECT_EQ(FridgeGearLockState::ToSaved(Lock(rig).Gears()), expected);
    EXPECT_EQ(SavedGears(rig), expected);
    EXPECT_EQ(rig.LogCount("bad saved state"), row.valid ? 0 : 1);
    // A value far longer than a line is quoted cut.
    EXPECT_LE(test_support::LongestLogLine(rig.platform().log()), platform::kMaxTraceLineChars);
    for (int g = 1; g <= 3; ++g)
      EXPECT_NEAR(Degrees(GearAngle(rig, g)),
                  Degrees(FridgeGearLockModel::Angle(expected[g - 1].get<int>())), 1e-6)
          << "gear " << g;
    // The first reload reads what the opening above left in the entry; the second shows that
    // reloading did not alter it.
    for (int reload = 1; reload <= 2; ++reload) {
      rig.Quit();
      OpenLock(rig);
      EXPECT_EQ(FridgeGearLockState::ToSaved(Lock(rig).Gears()), expected) << "reload " << reload;
      EXPECT_EQ(SavedGears(rig), expected) << "reload " << reload;
    }
    // The same count was 1 for a bad row above, so it must not include the lines of the first
    // opening.
    EXPECT_EQ(rig.LogCount("bad saved state"), 0) << "what was written anew is good";
    EXPECT_EQ(rig.progress().events[kWin].extra["note"], "kept");
    EXPECT_TRUE(rig.IsStarted(kWin));
    // Holds for the saved {7, 7, 7} as well: loading the winning positions does not by itself
    // complete the event.
    EXPECT_FALSE(rig.IsDone(kWin));
  }
}

}  // namespace
