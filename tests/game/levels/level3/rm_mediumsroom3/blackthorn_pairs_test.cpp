// The pairs game in the blackthorn, clicked by the mouse: wrong pairs, the
// level's climb, the reset and the skips, the saved state across a reload,
// the zone left and reopened, and the win that crumbles the blackthorn and
// sends the player to the tower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"
#include "support/platform/log_lines.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::BeginAtPairs;
using testing_support::Pairs;
using testing_support::PairsOf;
using testing_support::RoomChapterRig;
using testing_support::SavedPairs;
using testing_support::Turn;
using testing_support::WithPairs;
using State = game::level3::BlackthornPairsModel::State;

// The root's height tells the level: -195 at level 1, then 130 more for each level climbed, so
// -65, 65, and 195 once the game is won.
constexpr const char* kRoot = "obj_blackthorn_mmg_root";

void OpenGame(RoomChapterRig& rig) {
  BeginAtPairs(rig);
  rig.OpenZone("blackthorn");
  ASSERT_TRUE(PairsOf(rig).Built());
}
// Cards must come pair by pair, as in 1, 2, 3, 4, or a mismatch closes the level again. The wait
// at the end leaves time for the climb before the next level is clicked.
void Clear(RoomChapterRig& rig, int level, const std::vector<int>& cards) {
  for (int card : cards) Turn(rig, level, card, 0.5);
  rig.Wait(1.5);
}
double RootY(RoomChapterRig& rig) { return rig.Num(kRoot, Num::pos_y); }

class PairsTest : public testing_support::RoomTestBase {
 protected:
  // The members hide the free functions of the same name, so without the leading :: a call that
  // passes a rig would find the member and not compile. Tests with a table use it too, to pass a
  // fresh rig for each row instead of rig_.
  void OpenGame() { ::OpenGame(rig_); }
  void Clear(int level, const std::vector<int>& cards) { ::Clear(rig_, level, cards); }
  double RootY() { return ::RootY(rig_); }

  RoomChapterRig rig_{testing_support::MediumsRoom3Setup()};
};

TEST_F(PairsTest, ClickSequencesOpenPairsCloseTheLevelOnAWrongOneAndClimb) {
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> clicks;
    int lvl;
    std::vector<bool> level_cards;
    double root_y;
  };
  // In the second row, cards 3 and 5 of level 2 are types 2 and 3, so the matched cards 1 and 2
  // close with them and lvl stays 2.
  const std::vector<Row> rows = {
      {"a pair", {{1, 1}, {1, 2}}, 1, {true, true, false, false}, -195.0},
      {"a wrong pair closes the matched one too",
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 5}}, 2,
       {false, false, false, false, false, false}, -65.0},
      {"level 1 cleared", {{1, 3}, {1, 4}, {1, 2}, {1, 1}}, 2,
       {false, false, false, false, false, false}, -65.0},
      {"level 2's three types in any order",
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 2}, {2, 1}, {2, 4}, {2, 3}}, 3,
       {false, false, false, false}, 65.0},
  };
  for (const Row& row : rows) {
    RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
    SCOPED_TRACE(row.what);
    ::OpenGame(rig);
    // The settling and the wait after a click add up to 2.1 seconds, longer than a wrong pair
    // takes to show and close, so the next card is not refused for held input.
    for (const auto& [level, card] : row.clicks) {
      ASSERT_TRUE(rig.Takes(Pairs::Card(level, card))) << level << "/" << card;
      Turn(rig, level, card, 0.5);
      rig.Wait(1.6);
    }
    const State& s = PairsOf(rig).State();
    EXPECT_EQ(s.lvl, row.lvl);
    EXPECT_EQ(s.button[row.lvl - 1], row.level_cards);
    EXPECT_EQ(::RootY(rig), row.root_y);
    EXPECT_EQ(SavedPairs(rig), game::level3::BlackthornPairsState::ToSaved(s));
    EXPECT_TRUE(rig.InputFree());
  }
}

TEST_F(PairsTest, AWrongPairShowsTheWholeLevelForAMomentThenClosesIt) {
  OpenGame();
  Turn(rig_, 1, 1, 0.5);
  // No settling here, so the 0.7 seconds run from the click itself and end while the level is
  // still shown. Cards 2 and 4 were not clicked, yet their faces are open at 0.6 as well.
  Turn(rig_, 1, 3, 0.0);
  rig_.Wait(0.7);
  for (int card = 1; card <= 4; ++card)
    EXPECT_DOUBLE_EQ(rig_.Num(Pairs::Face(1, card), Num::scale_x), 0.6) << card;
  EXPECT_FALSE(rig_.InputFree());
  rig_.Wait(1.0);
  for (int card = 1; card <= 4; ++card)
    EXPECT_DOUBLE_EQ(rig_.Num(Pairs::Back(1, card), Num::scale_x), 0.6) << card;
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_EQ(rig_.Plays("aud_wrong_reset"), 1);
}

TEST_F(PairsTest, TheResetMidLevelClosesThatLevelOnly) {
  OpenGame();
  Clear(1, {1, 2, 3, 4});
  Turn(rig_, 2, 1, 0.5);
  Turn(rig_, 2, 2, 0.5);
  ASSERT_TRUE(rig_.PressReset());
  rig_.Wait(2.0);
  // The matched pair 1 and 2 is closed by the reset, while level 1 keeps its four open cards,
  // without which a saved level 2 would not be taken.
  const State& s = PairsOf(rig_).State();
  EXPECT_EQ(s.lvl, 2);
  EXPECT_EQ(s.button[0], std::vector<bool>(4, true));
  EXPECT_EQ(s.button[1], std::vector<bool>(6, false));
  EXPECT_TRUE(rig_.InputFree());
}

TEST_F(PairsTest, SkipsClimbFromTheLevelPlayedAndWin) {
  struct Row {
    int from;
    double seconds;
  };
  // A skip climbs 1.2 seconds for each level left, the one played included: three from level 1
  // make 3.6, one from level 3 makes 1.2.
  for (const Row& row : std::vector<Row>{{1, 3.6}, {2, 2.4}, {3, 1.2}}) {
    RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
    SCOPED_TRACE(row.from);
    ::OpenGame(rig);
    if (row.from >= 2) ::Clear(rig, 1, {1, 2, 3, 4});
    if (row.from >= 3) ::Clear(rig, 2, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(PairsOf(rig).State().lvl, row.from);
    // The press settles half a second.
    ASSERT_TRUE(rig.PressSkip());
    // With the press's 0.5 the first check falls 0.2 seconds before the win is due, and the next
    // wait puts the second 0.2 after it. From level 1 that is at 3.4 and 3.8 seconds.
    rig.Wait(row.seconds - 0.7);
    EXPECT_FALSE(rig.IsDone("win_blackthorn")) << "still climbing";
    rig.Wait(0.4);
    EXPECT_TRUE(rig.IsDone("win_blackthorn"));
    EXPECT_EQ(::RootY(rig), 195.0);
    EXPECT_NE(SavedPairs(rig)["lvl"], 4) << "the win is not saved as state";
    rig.Wait(6.0);
  }
}

TEST_F(PairsTest, AReloadWithOneCardOfAPairOpenTakesTheNextAsItsSecond) {
  OpenGame();
  Turn(rig_, 1, 3, 1.0);
  // The saved last_type, 2 for card 3, comes back with the open card. Card 3 refuses the mouse, so
  // it cannot be matched with itself, and card 4 completes the pair.
  rig_.Quit();
  rig_.OpenZone("blackthorn");
  EXPECT_DOUBLE_EQ(rig_.Num(Pairs::Face(1, 3), Num::scale_x), 0.6);
  EXPECT_FALSE(rig_.Takes(Pairs::Card(1, 3)));
  Turn(rig_, 1, 4, 1.0);
  EXPECT_EQ(PairsOf(rig_).State().button[0], (std::vector<bool>{false, false, true, true}));
}

TEST_F(PairsTest, TheZoneLeftAndReopenedShowsTheGameAsItWasLeft) {
  OpenGame();
  Turn(rig_, 1, 1, 1.0);
  EXPECT_TRUE(rig_.SkipShown());
  rig_.CloseZone();
  EXPECT_FALSE(rig_.SkipShown());
  rig_.OpenZone("blackthorn");
  EXPECT_DOUBLE_EQ(rig_.Num(Pairs::Face(1, 1), Num::scale_x), 0.6);
  EXPECT_TRUE(rig_.SkipShown());
  EXPECT_FALSE(rig_.Exists(Pairs::kBackTemplate)) << "built once";
}

TEST_F(PairsTest, TheWinCrumblesTheBlackthornDarkensTheRoomAndGoesToTheTower) {
  for (const bool skipped : {false, true}) {
    RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
    SCOPED_TRACE(skipped ? "crumble skipped" : "crumble watched");
    ::OpenGame(rig);
    ::Clear(rig, 1, {1, 2, 3, 4});
    ::Clear(rig, 2, {1, 2, 3, 4, 5, 6});
    ::Clear(rig, 3, {1, 2, 3, 4});
    EXPECT_TRUE(rig.IsDone("win_blackthorn"));
    EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
    EXPECT_EQ(rig.Num("rm_mediumsroom3", Num::color_r), 0.0);
    EXPECT_FALSE(rig.IsDone("see_blackthorncrumblesdown"));
    // The zone's hide animation holds input a moment longer.
    rig.Wait(1.0);
    if (skipped) {
      EXPECT_TRUE(rig.Click("obj_int_dialog_video_skip", 1.0));
    }
    rig.Wait(skipped ? 2.0 : 5.0);
    EXPECT_TRUE(rig.IsDone("see_blackthorncrumblesdown"));
    EXPECT_EQ(rig.CurrentRoom(), "rm_tower");
    // A skip cuts the sound off, so it is stopped once; when the crumble is watched, nothing stops
    // it.
    EXPECT_EQ(rig.Stops("aud_blackthorncrumblesdown"), skipped ? 1 : 0);
    rig.Fire("opn_tower");
    rig.GotoRoom("rm_mediumsroom3");
    rig.Wait(3.0);
    EXPECT_EQ(rig.Num("rm_mediumsroom3", Num::color_r), 1.0);
    EXPECT_TRUE(rig.Takes("grm_mediumsroom3_tower"));
  }
}

TEST_F(PairsTest, ADamagedSavedStateTracesAndStartsOver) {
  // The values fail in turn as a button that is no list, an open card with no last_type, a value
  // that is no record, and a single list of 20,000 cards where three levels are due.
  const std::vector<platform::Value> damaged = {
      platform::Value{{"button", "none"}, {"lvl", 1}},
      platform::Value{
          {"button", platform::Value::array(
                         {platform::Value::array({true, false, false, false}),
                          platform::Value::array({false, false, false, false, false, false}),
                          platform::Value::array({false, false, false, false})})},
          {"lvl", 1}},
      platform::Value("level 3"),
      platform::Value{
          {"button", platform::Value::array({platform::Value(std::vector<bool>(20'000, false))})},
          {"lvl", 1}},
  };
  for (const platform::Value& saved : damaged) {
    RoomChapterRig rig{testing_support::MediumsRoom3Setup()};
    SCOPED_TRACE(platform::ForTrace(saved));
    BeginAtPairs(rig, WithPairs(saved));
    rig.OpenZone("blackthorn");
    EXPECT_EQ(rig.LogCount("bad saved state"), 1);
    // A value far longer than a line is quoted cut.
    EXPECT_LE(test_support::LongestLogLine(rig.platform().log()), platform::kMaxTraceLineChars);
    EXPECT_EQ(PairsOf(rig).State(), State{});
    // The default has replaced the damaged value in the record once the game is open, before a
    // card is clicked.
    EXPECT_EQ(SavedPairs(rig), game::level3::BlackthornPairsState::ToSaved(State{}));
  }
}

}  // namespace
