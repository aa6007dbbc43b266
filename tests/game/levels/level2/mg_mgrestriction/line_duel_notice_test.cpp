// The two notices that end a duel: no line left after the player's move,
// and Theresa's winning move; each button resets the duel 0.5 s later to
// the start board, and after a loss the entry keeps the state from before
// that turn until then. The seeds give refills that make no new line.
#include <gtest/gtest.h>

#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::LineDuelRig;
using testing_support::SavedDuel;
using testing_support::StartBoard;
using Model = RestrictionModel;

constexpr std::uint64_t kNoLineSeed = 2;
constexpr std::uint64_t kLossSeed = 1;

// No two neighbours alike, then a line of type 1 across the top row's
// first three cells (with its two type 1 neighbours below).
Value OneLineBoard() {
  Value rows = Value::array();
  for (int r = 1; r <= Model::N; ++r) {
    Value row = Value::array();
    for (int c = 1; c <= Model::M; ++c) row.push_back(((r + 2 * c) % 4) + 1);
    rows.push_back(row);
  }
  for (int c = 0; c < 3; ++c) rows[0][c] = 1;
  return rows;
}

void ExpectResetToTheStartBoard(LineDuelRig& rig) {
  ASSERT_TRUE(rig.PressNoticeButton());
  rig.Wait(0.4);
  EXPECT_EQ(rig.Alpha(Model::model_get_cell(4, 4)), 1.0);
  rig.Wait(0.25);  // 0.65 s: the board fades out
  EXPECT_FALSE(rig.InputFree());
  const double fading = rig.Alpha(Model::model_get_cell(4, 4));
  EXPECT_LT(fading, 1.0);
  EXPECT_GT(fading, 0.0);
  rig.Wait(0.5);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Alpha(Model::model_get_cell(4, 4)), 1.0);
  EXPECT_EQ(rig.Working()["field"], StartBoard());
  EXPECT_EQ(rig.Working()["points_player"], Value::array({0, 0, 0}));
  EXPECT_EQ(rig.Working()["points_enemy"], Value::array({0, 0, 0}));
  EXPECT_EQ(rig.Saved(), rig.Working());
}

TEST(LineDuelNoticeTest, AMoveThatLeavesNoLineShowsTheNoticeAndItsButtonResets) {
  LineDuelRig rig;
  rig.BeginSeeded(kNoLineSeed);
  rig.SaveDuel(SavedDuel{.field = OneLineBoard(), .points_enemy = Value::array({2, 3, 4})});
  rig.Open();
  rig.Line({{1, 1}, {1, 2}, {1, 3}});
  rig.Wait(1.0);
  ASSERT_FALSE(rig.Duel().model_is_available_lines());
  EXPECT_EQ(rig.Sounds("aud_exp_chips_"), 1);  // Theresa had no line to take
  EXPECT_EQ(rig.Working()["points_enemy"], Value::array({2, 3, 4}));
  EXPECT_TRUE(rig.NoticeShown());
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Saved()["field"], OneLineBoard());
  ExpectResetToTheStartBoard(rig);
}

TEST(LineDuelNoticeTest, TheresasWinningMoveShowsHerAttackAndKeepsTheTurnBeforeUnsaved) {
  LineDuelRig rig;
  rig.BeginSeeded(kLossSeed);
  Value board = OneLineBoard();
  for (int c = 3; c < 6; ++c) board[7][c] = 3;
  rig.SaveDuel(SavedDuel{.field = board, .points_enemy = Value::array({15, 15, 12})});
  rig.Open();
  const Value before = rig.Saved();
  rig.Line({{1, 1}, {1, 2}, {1, 3}});
  rig.Wait(1.85);
  ASSERT_TRUE(rig.Duel().model_lose_check());
  EXPECT_EQ(rig.Tag(RestrictionView::kTheresa),
            "teresa_attack");
  EXPECT_FALSE(rig.NoticeShown());
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(1.1);  // her attack is over: back to her idle loop and the notice
  EXPECT_EQ(rig.Tag(RestrictionView::kTheresa),
            "teresa_static");
  EXPECT_TRUE(rig.NoticeShown());
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Saved(), before);
  EXPECT_FALSE(rig.IsDone("win_mgrestriction"));
  ExpectResetToTheStartBoard(rig);
}

}  // namespace
}  // namespace game::level2
