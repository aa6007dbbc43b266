// The apprentice game's saved entry: the reset that restarts at stage 1 and
// stays so after a re-entry, leaving and re-entering, reloads mid-stage and
// during the pharmacist's words, a saved solved stage, and damaged records
// that start the game afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/shared/hubs.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/apprentice_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ApprenticeRig;

// Drives the apprentice game through the rig and checks what its saved entry brings back. The
// fixture opens the game at stage 1, and the helpers play it to stage 2 and leave a known two-swap
// layout there. The tests then reset, leave, reload or overwrite the entry, and compare the
// model's stage, the drawn objects and the saved record. Coordinates are those of the scene's
// slots, so a change of the stage tables means changing them here too.
class ApprenticeSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Begin();
    rig.Enter(ApprenticeRig::kGame);
  }
  // Needs stage 1 on screen. The ASSERT ends only this helper on failure, so the calling test
  // still runs on.
  void ToStageTwo() {
    rig.SolveStage();
    rig.ThroughWords();
    ASSERT_EQ(rig.Stage(), 2);
  }
  // Piece 1 onto piece 2's slot, then piece 3 onto piece 1's new one.
  void TwoSwaps() {
    rig.DropOnSlot(1, {653, 335});
    rig.DropOnSlot(3, {653, 335});
  }
  void ExpectTwoSwapsLaid() {
    ASSERT_EQ(rig.Stage(), 2);
    EXPECT_EQ(rig.Alpha(ApprenticeGroup(2)), 1.0);
    EXPECT_EQ(rig.Alpha(ApprenticeGroup(1)), 0.0);
    // A drop on a taken slot swaps the two pieces. Piece 1 takes (653, 335) and sends piece 2 to x
    // 864; piece 3 then takes (653, 335) and sends piece 1 to y 500.
    EXPECT_EQ(rig.Num(rig.PictureOf(3), Num::pos_y), 335);
    EXPECT_EQ(rig.Num(rig.InputOf(1), Num::pos_y), 500);
    EXPECT_EQ(rig.Num(rig.PictureOf(2), Num::pos_x), 864);
    EXPECT_TRUE(rig.Input(rig.InputOf(3)));
  }
  // After a reload the game opens where it was left: in the mini-game.
  void ReloadInto() {
    rig.Reload();
    if (rig.Room() != ApprenticeRig::kGame) rig.Enter(ApprenticeRig::kGame);
  }
  // Counts how often a dialogue's first voice line was played. Dialogues 3, 4 and 5 follow stages
  // 1, 2 and 3.
  int Voices(int dialogue) {
    return rig.Sounds("play voice audio/level2/aud_pharmacist" + std::to_string(dialogue) +
                      "_1_voc");
  }

  ApprenticeRig rig;
};

TEST_F(ApprenticeSavesTest, ResetRestartsAtStageOneAndAReEntryKeepsIt) {
  ToStageTwo();
  TwoSwaps();
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  EXPECT_EQ(rig.Stage(), 1);
  EXPECT_EQ(rig.Alpha(ApprenticeGroup(1)), 1.0);
  EXPECT_EQ(rig.Alpha(ApprenticeGroup(2)), 0.0);
  // Stage 2's row is named outright because InputOf reads the current stage's row, which is stage
  // 1 again after the reset.
  EXPECT_FALSE(rig.Input(ApprenticeInput(*ApprenticeStage(2), 1)));
  EXPECT_EQ(rig.Num(rig.InputOf(2), Num::pos_x), 953);
  EXPECT_EQ(rig.Saved()["stage"], 1);
  rig.Leave(ApprenticeRig::kExit);
  rig.Enter(ApprenticeRig::kGame);
  EXPECT_EQ(rig.Stage(), 1);
  EXPECT_EQ(rig.Num(rig.PictureOf(5), Num::pos_x), 757);
  // Stage 1's words come again once it is solved again.
  rig.SolveStage();
  rig.ThroughWords();
  // Once from ToStageTwo and once from this second solve: no reload came between to restart the
  // count.
  EXPECT_EQ(Voices(3), 2);
  EXPECT_EQ(rig.Stage(), 2);
  // Stage 2 opens in its starting layout; the swaps made before the reset would have left piece 1
  // at y 500.
  EXPECT_EQ(rig.Num(rig.PictureOf(1), Num::pos_y), 245);
}

TEST_F(ApprenticeSavesTest, LeavingAndReloadingKeepStageTwoAfterTwoSwaps) {
  ToStageTwo();
  TwoSwaps();
  rig.Leave(ApprenticeRig::kExit);
  EXPECT_EQ(rig.Room(), "rm_pharmacy");
  rig.Enter(ApprenticeRig::kGame);
  ExpectTwoSwapsLaid();
  rig.Leave(ApprenticeRig::kExit);
  rig.Reload();
  rig.Enter(ApprenticeRig::kGame);
  ExpectTwoSwapsLaid();
  EXPECT_TRUE(rig.SkipShown());
  rig.SolveStage();
  rig.ThroughWords();
  EXPECT_EQ(rig.Stage(), 3);
}

TEST_F(ApprenticeSavesTest, AReloadDuringStageTwosWordsResumesAtStageThree) {
  ToStageTwo();
  rig.SolveStage();
  // Long enough for the wait and fade-out, but without the click that ThroughWords adds, so the
  // reload falls while the words are up.
  rig.Wait(2.5);
  ASSERT_EQ(Voices(4), 1);
  // The next stage is saved before the words end, which is why the reload lands on stage 3 and
  // does not repeat them.
  EXPECT_EQ(rig.Saved()["stage"], 3);
  ReloadInto();
  rig.Wait(3.0);
  EXPECT_EQ(rig.Stage(), 3);
  EXPECT_EQ(rig.Alpha(ApprenticeGroup(3)), 1.0);
  EXPECT_EQ(Voices(4), 0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Num(rig.PictureOf(6), Num::pos_x), 920);
}

TEST_F(ApprenticeSavesTest, AReloadDuringTheLastWordsRunsTheChangeAgainAndWins) {
  ToStageTwo();
  rig.SolveStage();
  rig.ThroughWords();
  rig.SolveStage();
  rig.Wait(2.5);
  ASSERT_EQ(Voices(5), 1);
  EXPECT_FALSE(rig.IsDone(ApprenticeRig::kWin));
  ReloadInto();
  rig.Wait(1.0);
  // The count restarts with the reload, so this 1 is a second playing. No fourth stage exists to
  // save ahead, so the last change has to run again before the win is counted.
  EXPECT_EQ(Voices(5), 1);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 1);
  rig.Talk(1);
  EXPECT_TRUE(rig.IsDone(ApprenticeRig::kWin));
  EXPECT_EQ(rig.Room(), "rm_pharmacy");
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
}

TEST_F(ApprenticeSavesTest, DamagedSavesStartAtStageOneAndAreWrittenAnew) {
  Value cards = Value::object();
  ApprenticeModel().Write(cards);
  Value off_slot = cards;
  off_slot["mg_tbl"][0]["pos"] = 700;
  Value twice = cards;
  // Repeats the first record over the second, so one piece appears twice and another is missing
  // while the table keeps its size.
  twice["mg_tbl"][1] = twice["mg_tbl"][0];
  Value squares_as_cards = cards;
  // A valid stage number with stage 1's table: the table has to be checked against the stage it is
  // saved with.
  squares_as_cards["stage"] = 3;
  const Value cases[] = {Value{{"stage", 0}, {"mg_tbl", cards["mg_tbl"]}},
                         Value{{"stage", "two"}, {"mg_tbl", cards["mg_tbl"]}},
                         Value{{"stage", 1}},
                         Value{{"stage", 1}, {"mg_tbl", "cards"}},
                         off_slot,
                         twice,
                         squares_as_cards,
                         Value::array({1, 2})};
  for (const Value& saved : cases) {
    SCOPED_TRACE(saved.dump());
    // A new rig for each case keeps its log count and profile apart from the others.
    ApprenticeRig r;
    r.Begin();
    r.Entry(ApprenticeRig::kWin).start = 1;
    r.Entry(ApprenticeRig::kWin).extra = saved;
    // Saved, then restarted and launched, so the game reads the damaged entry from the save and
    // not from memory.
    r.Run([&] { r.hubs().common.SaveAll(); });
    r.Restart();
    r.Launch();
    r.Enter(ApprenticeRig::kGame);
    EXPECT_GE(r.LogCount("saved state of 'win_mgpharmacistapprentice' refused"), 1);
    EXPECT_EQ(r.Stage(), 1);
    EXPECT_EQ(r.Alpha(ApprenticeGroup(1)), 1.0);
    EXPECT_EQ(r.Num(r.InputOf(2), Num::pos_x), 953);
    EXPECT_EQ(r.Saved()["stage"], 1);
    EXPECT_EQ(r.Saved()["mg_tbl"].size(), 5u);
  }
}

// A stage read at its full width: 4294967297 narrowed to 32 bits would be 1.
TEST_F(ApprenticeSavesTest, AStageBeyondAnyIntIsRefusedWithItsTraceAndTheRestOfTheEntryStays) {
  Value cards = Value::object();
  ApprenticeModel().Write(cards);
  // The negative value also narrows to 1, since -4294967295 + 4294967296 = 1; the unsigned maximum
  // would turn into -1 if read as signed; 2.0 equals a valid stage but is not stored as an
  // integer.
  const Value stages[] = {Value(4294967297LL), Value(-4294967295LL),
                          Value(std::numeric_limits<std::uint64_t>::max()), Value(2.0)};
  for (const Value& stage : stages) {
    SCOPED_TRACE(stage.dump());
    ApprenticeRig r;
    r.Begin();
    r.Entry(ApprenticeRig::kWin).start = 1;
    r.Entry(ApprenticeRig::kWin).extra =
        Value{{"stage", stage}, {"mg_tbl", cards["mg_tbl"]}, {"note", "kept"}};
    r.Run([&] { r.hubs().common.SaveAll(); });
    r.Restart();
    r.Launch();
    r.Enter(ApprenticeRig::kGame);
    EXPECT_EQ(r.LogCount("saved state of 'win_mgpharmacistapprentice' refused ('stage' is not "
                         "1, 2 or 3)"),
              1);
    EXPECT_EQ(r.Stage(), 1);
    EXPECT_EQ(r.Saved()["stage"], 1) << "the refused stage is written anew";
    EXPECT_EQ(r.Saved()["note"], "kept");
    EXPECT_EQ(r.Entry(ApprenticeRig::kWin).start, 1);
  }
}

TEST_F(ApprenticeSavesTest, ASavedSolvedStageMovesOnAtTheNextEntry) {
  // Out of the game first, so the entry is replaced while no open game is working on it.
  rig.Leave(ApprenticeRig::kExit);
  ApprenticeModel solved;
  solved.Solve();
  solved.Sort();
  Value entry = Value::object();
  solved.Write(entry);
  rig.Entry(ApprenticeRig::kWin).extra = entry;
  rig.Reload();
  rig.Enter(ApprenticeRig::kGame);
  rig.Wait(1.0);
  EXPECT_EQ(Voices(3), 1);
  // Already 2 while stage 1's words are still up: entering on a solved table starts the same
  // change as solving it by hand.
  EXPECT_EQ(rig.Saved()["stage"], 2);
  rig.Talk(1);
  EXPECT_EQ(rig.Stage(), 2);
  EXPECT_EQ(rig.Alpha(ApprenticeGroup(2)), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

}  // namespace
}  // namespace game::level2
