// The two-ring lock played by injected clicks over the real scene data:
// both stages to the win and back to the hall, skip and reset through the
// HUD buttons, leaving and reloading mid-game, and what must count for nothing.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_games.h"
#include "game/levels/level1/mg_mglock/mglock.h"
#include "game/levels/level1/mg_mglock/mglock_tables.h"
#include "game/shared/hubs.h"
#include "support/scenes/mini_game_rig.h"
#include "support/scenes/replay_rig.h"

namespace game::level1 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MiniGameRig;

constexpr const char* kGame = "mg_mglock";
// The way back, as the chapter's own record of the game gives it.
const std::string kExit = testing_support::MiniGameNamesOf(kGame).exit;

// The turn count at which each piece of a set stands on its own line.
constexpr std::array<std::array<int, 8>, 2> kOwnTurn = {
    {{6, 6, 2, 2, 6, 6, 2, 2}, {1, 6, 5, 2, 6, 3, 2, 7}}};

std::string Piece(int s, int j) { return MglockView::Piece(s, j); }

class MglockPlayTest : public ::testing::Test {
 protected:
  void Enter() { rig.Enter(kGame); }
  const MglockModel& Model() { return rig.world().FindAs<Mglock>(kGame)->model(); }
  bool Turn() {
    const bool clicked = rig.Click(MglockView::Ring(Model().stage() + 1));
    rig.Wait(0.5);
    return clicked;
  }
  bool Slide(int j) {
    const bool clicked = rig.Click(Piece(Model().stage(), j));
    rig.Wait(0.6);
    return clicked;
  }
  // Plays the current stage: turns and slides each piece at its turn.
  void PlayStage(int count = 8) {
    const int s = Model().stage();
    int placed = 0;
    for (int t = 1; t <= 7 && placed < count; ++t) {
      ASSERT_TRUE(Turn());
      for (int j = 1; j <= 8 && placed < count; ++j)
        if (kOwnTurn[s - 1][j - 1] == t) {
          ASSERT_TRUE(Slide(j)) << s << " " << j;
          ++placed;
        }
    }
  }
  Value Saved() { return rig.Entry("win_mglock").extra; }
  // The tables count a growing angle counter-clockwise on screen; the scene
  // turns it clockwise.
  double TableAngle(const std::string& object) { return -rig.Num(object, Num::ang); }
  // The piece sits at the start spot of its start line on its turning ring.
  void ExpectAtStart(int s, int j) {
    const mglock::PieceStart& start = mglock::kStartLayout[s - 1][j - 1];
    const platform::Vec2 spot = mglock::kGameField[s - 1][start.line - 1].start;
    EXPECT_EQ(rig.scene().ParentName(Piece(s, j)), MglockView::Ring(s + 1)) << s << j;
    EXPECT_DOUBLE_EQ(rig.Num(Piece(s, j), Num::pos_x), spot.x) << s << j;
    EXPECT_DOUBLE_EQ(rig.Num(Piece(s, j), Num::pos_y), spot.y) << s << j;
    EXPECT_DOUBLE_EQ(TableAngle(Piece(s, j)), start.angle) << s << j;
  }
  void ExpectPlaced(int s, int j) {
    const platform::Vec2 spot = mglock::kGameField[s - 1][j - 1].placed;
    EXPECT_EQ(rig.scene().ParentName(Piece(s, j)), MglockView::Ring(s)) << s << j;
    EXPECT_DOUBLE_EQ(rig.Num(Piece(s, j), Num::pos_x), spot.x) << s << j;
    EXPECT_DOUBLE_EQ(rig.Num(Piece(s, j), Num::pos_y), spot.y) << s << j;
    EXPECT_DOUBLE_EQ(rig.Num(Piece(s, j), Num::ang), 0.0) << s << j;
    EXPECT_EQ(rig.Num(Piece(s, j), Num::input), 0.0) << s << j;
  }

  MiniGameRig rig{testing_support::Level1GameRows()};
};

TEST_F(MglockPlayTest, BothStagesByClicksWinAndReturnToTheHall) {
  rig.Begin();
  Enter();
  EXPECT_EQ(rig.Room(), kGame);
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  EXPECT_EQ(rig.Entry("win_mglock").start, 1);
  EXPECT_EQ(Saved()["cur_stage"], 1);

  PlayStage();
  EXPECT_EQ(Model().stage(), 2);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_to_2nd_part_mg"), 1);
  EXPECT_EQ(rig.Num(MglockView::Ring(2), Num::ang), 0.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(2), Num::input), 0.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(3), Num::input), 1.0);
  EXPECT_EQ(Saved()["cur_count"], 0);
  EXPECT_EQ(Saved()["turn_count"], 0);
  for (int j = 1; j <= 8; ++j) ExpectPlaced(1, j);

  PlayStage();
  EXPECT_EQ(rig.Sounds("aud_win_lock"), 1);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mglock"));
  EXPECT_EQ(rig.Room(), "rm_abandonedhall");
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_EQ(rig.LogCount("mg_mglock:"), 0);
}

// Each piece reads as its number, kept in the middle of the piece whatever
// its draw offset, and the rings say that they turn.
TEST_F(MglockPlayTest, EachPieceShowsItsNumberInItsMiddle) {
  rig.Begin();
  Enter();
  const platform::StringTables& strings = rig.platform().strings();
  const auto expect_centred = [&](int s, int j) {
    const std::string label = MglockView::Label(s, j);
    EXPECT_EQ(rig.scene().ParentName(label), Piece(s, j));
    EXPECT_DOUBLE_EQ(rig.Num(label, Num::pos_x), rig.Num(Piece(s, j), Num::drawoff_x) + 18)
        << label;
    EXPECT_DOUBLE_EQ(rig.Num(label, Num::pos_y), rig.Num(Piece(s, j), Num::drawoff_y) + 18)
        << label;
    EXPECT_EQ(rig.Num(label, Num::input), 0.0) << label;
  };
  for (int s = 1; s <= 2; ++s)
    for (int j = 1; j <= 8; ++j) {
      const std::string label = MglockView::Label(s, j);
      const std::string number = rig.scene().GetParam(label, "text_p1").get<std::string>();
      EXPECT_EQ(strings.Text(rig.scene().GetParam(label, "text").get<std::string>(),
                             std::vector<std::string>{number}),
                std::to_string(j));
      expect_centred(s, j);
    }
  for (const char* ring : {"txt_mglock_2round", "txt_mglock_3round"})
    EXPECT_EQ(strings.Text(rig.scene().GetParam(ring, "text").get<std::string>()), "Turn") << ring;
  ASSERT_TRUE(rig.PressSkip());
  for (int s = 1; s <= 2; ++s)
    for (int j = 1; j <= 8; ++j) expect_centred(s, j);
}

// As a person reads it: every piece's number stands upright, also while its
// ring turns, and at the turn when a piece may go in it points at the number
// of its line on the inner ring more nearly than at any other line's.
TEST_F(MglockPlayTest, APieceOnItsLineStandsInLineWithItsNumberUpright) {
  rig.Begin();
  Enter();
  const auto middle = [&](const std::string& o) {
    const auto box = rig.scene().DrawnBounds(o);
    if (!box) ADD_FAILURE() << o << " is not drawn";
    return box ? box->Center() : platform::Vec2{};
  };
  const platform::Vec2 centre = middle(MglockView::Ring(1));
  const auto bearing = [&](platform::Vec2 at) {
    return std::atan2(at.y - centre.y, at.x - centre.x);
  };
  const auto apart = [](double a, double b) {
    const double d = std::abs(a - b);
    return std::min(d, 2 * M_PI - d);
  };
  const auto upright = [&](int s, int j) {
    const std::string label = MglockView::Label(s, j);
    const double world = rig.Num(label, Num::ang) + rig.Num(Piece(s, j), Num::ang) +
                         rig.Num(rig.scene().ParentName(Piece(s, j)), Num::ang);
    return std::abs(std::remainder(world, 2 * M_PI)) < 1e-6;
  };
  for (int s = 1; s <= 2; ++s)
    for (int t = 1; t <= 7 && Model().stage() == s && Model().cur_count() < 8; ++t) {
      ASSERT_TRUE(rig.Click(MglockView::Ring(s + 1)));
      rig.Wait(0.2);
      for (int j = 1; j <= 8; ++j) EXPECT_TRUE(upright(s, j)) << s << " " << j << " turning";
      rig.Wait(0.3);
      for (int j = 1; j <= 8; ++j) {
        if (kOwnTurn[s - 1][j - 1] != t) continue;
        const double piece = bearing(middle(Piece(s, j)));
        const double own = apart(piece, bearing(middle(MglockView::LineMark(s, j))));
        for (int other = 1; other <= 8; ++other) {
          if (other == j) continue;
          EXPECT_LT(own, apart(piece, bearing(middle(MglockView::LineMark(s, other)))))
              << s << " " << j << " nearer line " << other;
        }
        EXPECT_TRUE(upright(s, j)) << s << " " << j;
        ASSERT_TRUE(Slide(j)) << s << " " << j;
        EXPECT_TRUE(upright(s, j)) << s << " " << j << " placed";
      }
    }
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mglock"));
}

// As a player finds it out: after each turn every piece still out is tried;
// each stays exactly when its own line has come.
TEST_F(MglockPlayTest, PiecesTriedAfterEveryTurnStayWhenTheirLineComes) {
  rig.Begin();
  Enter();
  for (int s = 1; s <= 2; ++s) {
    const auto playing = [&] { return Model().stage() == s && Model().cur_count() < 8; };
    for (int t = 1; t <= 7 && playing(); ++t) {
      ASSERT_TRUE(Turn()) << s << " " << t;
      for (int j = 1; j <= 8 && playing(); ++j) {
        if (Model().Placed(s, j)) continue;
        ASSERT_TRUE(Slide(j)) << s << " " << t << " " << j;
        EXPECT_EQ(Model().Placed(s, j), kOwnTurn[s - 1][j - 1] == t) << s << " " << t << " " << j;
      }
    }
  }
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mglock"));
}

// A placed piece takes no clicks; a press on it reaches the turning ring
// behind it, which must stay still, or the player's lines move unseen.
TEST_F(MglockPlayTest, APressOnAPlacedPieceTurnsNothing) {
  rig.Begin();
  Enter();
  Turn();
  Turn();
  ASSERT_TRUE(Slide(3));
  ASSERT_TRUE(Model().Placed(1, 3));
  const auto box = rig.scene().DrawnBounds(Piece(1, 3));
  ASSERT_TRUE(box);
  const platform::Vec2 at = box->Center();
  ASSERT_EQ(rig.platform().input().HitAt(at)->Name(), MglockView::Ring(2));
  rig.platform().Click(at.x, at.y);
  rig.Wait(0.5);
  EXPECT_EQ(Model().turn_count(), 2);
  EXPECT_NEAR(TableAngle(MglockView::Ring(2)), -2 * 0.787, 1e-9);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_clk_disk_turn"), 2);
  // Beside it the ring turns as before.
  ASSERT_TRUE(Turn());
  EXPECT_EQ(Model().turn_count(), 3);
}

TEST_F(MglockPlayTest, EightTurnsBringTheRingAndEveryPieceBack) {
  rig.Begin();
  Enter();
  for (int t = 0; t < 8; ++t) ASSERT_TRUE(Turn());
  EXPECT_DOUBLE_EQ(rig.Num(MglockView::Ring(2), Num::ang), 0.0);
  EXPECT_EQ(Model().turn_count(), 0);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(Model().Line(1, j), mglock::kStartLayout[0][j - 1].line);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_clk_disk_turn"), 8);
}

TEST_F(MglockPlayTest, ClicksThatMustCountForNothing) {
  rig.Begin();
  Enter();
  // Piece 3 on a foreign line slides in and out.
  ASSERT_TRUE(Slide(3));
  EXPECT_EQ(rig.Sounds("audio/level1/aud_clk_slide_in"), 1);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_slide_out"), 1);
  EXPECT_EQ(Model().cur_count(), 0);
  ExpectAtStart(1, 3);

  // After two turns it stays, upright on ring 1, and takes no more clicks.
  Turn();
  Turn();
  ASSERT_TRUE(Slide(3));
  ExpectPlaced(1, 3);
  EXPECT_EQ(Model().cur_count(), 1);
  EXPECT_FALSE(rig.Click(Piece(1, 3)));
  // The set that is not being solved takes no input.
  EXPECT_FALSE(rig.Click(Piece(2, 3)));
  rig.Wait(0.6);
  EXPECT_EQ(Model().cur_count(), 1);
  EXPECT_EQ(Saved()["value"][0].size(), 1u);
}

TEST_F(MglockPlayTest, ResetPutsEverythingBackAndOnlySetOneTakesClicks) {
  rig.Begin();
  Enter();
  PlayStage();
  Turn();
  ASSERT_TRUE(Slide(1));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  EXPECT_EQ(Model().stage(), 1);
  for (int s = 1; s <= 2; ++s)
    for (int j = 1; j <= 8; ++j) ExpectAtStart(s, j);
  EXPECT_EQ(rig.Num(MglockView::Ring(3), Num::ang), 0.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(2), Num::input), 1.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(3), Num::input), 0.0);
  for (int j = 1; j <= 8; ++j) {
    EXPECT_EQ(rig.Num(Piece(1, j), Num::input), 1.0);
    EXPECT_EQ(rig.Num(Piece(2, j), Num::input), 0.0);
  }
  EXPECT_EQ(Saved()["cur_stage"], 1);
  EXPECT_TRUE(Saved()["value"][0].empty());
  EXPECT_TRUE(Saved()["value"][1].empty());
}

TEST_F(MglockPlayTest, SkipFromStageOneThroughTheChargedButton) {
  rig.Begin();
  Enter();
  Turn();
  ASSERT_TRUE(rig.PressSkip());
  for (int s = 1; s <= 2; ++s)
    for (int j = 1; j <= 8; ++j) ExpectPlaced(s, j);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mglock"));
  EXPECT_EQ(rig.Entry("win_mglock").skip_clk, true);
  EXPECT_EQ(rig.Room(), "rm_abandonedhall");
  // The saved state is not touched by the skip.
  EXPECT_EQ(Saved()["turn_count"], 1);
}

TEST_F(MglockPlayTest, LeavingAndComingBackChangesNothing) {
  rig.Begin();
  Enter();
  Turn();
  Turn();
  Slide(4);
  Turn();
  rig.Leave(kExit);
  EXPECT_EQ(rig.Room(), "rm_abandonedhall");
  EXPECT_FALSE(rig.SkipShown());
  Enter();
  EXPECT_EQ(Model().turn_count(), 3);
  EXPECT_EQ(Model().cur_count(), 1);
  EXPECT_NEAR(TableAngle(MglockView::Ring(2)), -3 * 0.787, 1e-9);
  ExpectPlaced(1, 4);
  EXPECT_TRUE(rig.SkipShown());
}

TEST_F(MglockPlayTest, ReloadInStageTwoRebuildsFromProgressAlone) {
  rig.Begin();
  Enter();
  PlayStage();
  PlayStage(3);
  ASSERT_EQ(Model().cur_count(), 3);
  rig.Leave(kExit);
  rig.Reload();
  Enter();
  EXPECT_EQ(Model().stage(), 2);
  EXPECT_EQ(Model().cur_count(), 3);
  EXPECT_EQ(Model().turn_count(), 0);
  for (int j = 1; j <= 8; ++j) ExpectPlaced(1, j);
  // Set 2's first three by turn order: piece 1 (1 turn), 4 and 7 (2 turns).
  for (int j : {1, 4, 7}) ExpectPlaced(2, j);
  for (int j : {2, 3, 5, 6, 8}) ExpectAtStart(2, j);
  EXPECT_EQ(rig.Num(MglockView::Ring(3), Num::ang), 0.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(3), Num::input), 1.0);
  EXPECT_EQ(rig.Num(MglockView::Ring(2), Num::input), 0.0);
  // It plays on to the win from there.
  for (int t = 1; t <= 7; ++t) {
    ASSERT_TRUE(Turn());
    for (int j : {2, 3, 5, 6, 8})
      if (kOwnTurn[1][j - 1] == t) {
        ASSERT_TRUE(Slide(j));
      }
  }
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mglock"));
}

TEST_F(MglockPlayTest, ASolvedLockAfterAReloadLeavesTheHudAlone) {
  rig.Begin();
  Enter();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  rig.Reload();
  Enter();
  EXPECT_EQ(rig.Room(), kGame);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.PanelShown());
  rig.Leave(kExit);
  EXPECT_EQ(rig.Room(), "rm_abandonedhall");
}

TEST_F(MglockPlayTest, DamagedSavesStartFromTheStartLayout) {
  const Value cases[] = {
      Value{{"cur_stage", 7}},
      Value{{"cur_stage", 2},
            {"cur_count", 1},
            {"value", Value::array({{{"1", 0.0}}, {{"2", 0.0}}})}},
      Value{{"cur_stage", 1}, {"cur_count", 1}, {"value", "everything"}},
  };
  for (const Value& saved : cases) {
    SCOPED_TRACE(saved.dump());
    MiniGameRig r{testing_support::Level1GameRows()};
    r.Begin();
    r.Entry("win_mglock").start = 1;
    r.Entry("win_mglock").extra = saved;
    r.Run([&] { r.hubs().common.SaveAll(); });
    r.Restart();
    r.Launch();
    r.Enter(kGame);
    EXPECT_EQ(r.LogCount("saved state of 'win_mglock' refused"), 1);
    const Value now = r.Entry("win_mglock").extra;
    EXPECT_EQ(now["cur_stage"], 1);
    EXPECT_TRUE(now["value"][0].empty());
    EXPECT_EQ(r.Num(Piece(1, 1), Num::input), 1.0);
  }
}

// The replay through the mystery room of the menu world: the room turns the
// exit gate on entry and takes the win back at once.
TEST(MglockReplayTest, ReplayWinReturnsToTheMysteryRoom) {
  testing_support::ReplayRig rig(Level1Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  EXPECT_EQ(rig.GatePopup(kExit), "mysteryroom");
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_EQ(rig.Secret(), Value(1));
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mglock").done, 0);
}

}  // namespace
}  // namespace game::level1
