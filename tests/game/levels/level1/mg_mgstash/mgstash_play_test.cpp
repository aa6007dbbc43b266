// The hex mosaic played by injected drags over the real scene data: onto the
// cells and the rotator to the win, the rewards and the way back, skip and
// reset through the HUD buttons, leaving and reloading mid-game, and drops
// that must count for nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_games.h"
#include "game/levels/level1/mg_mgstash/mgstash.h"
#include "game/shared/hubs.h"
#include "support/scenes/mini_game_rig.h"
#include "support/scenes/replay_rig.h"

namespace game::level1 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MiniGameRig;

// Plays the mosaic through the scene: tiles are dragged to cells or to the rotator, and the tests
// then compare the model, the scene tree and the saved entry. A tile on a cell becomes that cell's
// child, and one in the tray its slot's child, so parent names show where it lies. Each drop on
// the rotator turns a tile one step and returns it to the tray, so turning has to come before
// placing. The waits after each action let the movement end before anything is read.
constexpr const char* kGame = "mg_mgstash";
// The way back, as the chapter's own record of the game gives it.
const std::string kExit = testing_support::MiniGameNamesOf(kGame).exit;

std::string Tile(int i) { return MgstashView::Tile(i); }
std::string Cell(int c) { return MgstashView::Cell(c); }

// The test framework builds a new fixture for each test, so each one starts with its own rig and
// no progress from another.
class MgstashPlayTest : public ::testing::Test {
 protected:
  // Looks the game up afresh on each call, so that no reference is held across a reload.
  const MgstashModel& Model() { return rig.world().FindAs<Mgstash>(kGame)->model(); }
  // A failed ASSERT here leaves only this helper, and the calling test goes on. Half a second
  // covers the tile's turn or its way to the cell or tray.
  void DropOn(int tile, const std::string& target) {
    ASSERT_TRUE(rig.DragTo(Tile(tile), rig.Centre(target)));
    rig.Wait(0.5);
  }
  // Turns the tile upright on the rotator and lays it on its own cell.
  void Solve(int tile) {
    while (Model().Step(tile) != 6) DropOn(tile, MgstashView::kRotator);
    // Laying comes last, because the rotator would take the tile off its cell again.
    DropOn(tile, Cell(tile));
  }
  std::vector<int> Movable() {
    std::vector<int> out;
    for (int i = 1; i <= 19; ++i)
      if (!MgstashModel::Fixed(i)) out.push_back(i);
    return out;
  }
  // Returns a copy, so a value kept by a test does not change with later play.
  Value Saved() { return rig.Entry("win_mgstash").extra; }
  void ExpectOpenStash() {
    EXPECT_EQ(rig.Num(MgstashView::kTargets, Num::active), 0.0);
    EXPECT_EQ(rig.Num(MgstashView::kItems, Num::active), 0.0);
    EXPECT_EQ(rig.Num(MgstashView::kOpen, Num::alp), 1.0);
    EXPECT_EQ(rig.Num("spr_mgstash_lockelement33", Num::active), 1.0);
    EXPECT_EQ(rig.Num("spr_mgstash_ipspellofpresence", Num::input), 1.0);
  }
  // The first reward must leave the player in the game; after the second, the longer wait covers
  // the way back to the room.
  void TakeRewards() {
    ASSERT_TRUE(rig.Click("spr_mgstash_lockelement33"));
    rig.Wait(0.5);
    EXPECT_EQ(rig.Room(), kGame);
    ASSERT_TRUE(rig.Click("spr_mgstash_ipspellofpresence"));
    rig.Wait(2.5);
  }

  MiniGameRig rig{testing_support::Level1GameRows()};
};

TEST_F(MgstashPlayTest, DragsOntoCellsAndTheRotatorSolveItAndTheRewardsLeadBack) {
  rig.Begin();
  rig.Enter(kGame);
  EXPECT_TRUE(rig.SkipShown());
  for (int i : {5, 11, 14}) EXPECT_EQ(rig.scene().ParentName(Tile(i)), Cell(i));
  // The stash opens only once the last of these tiles is upright on its cell.
  for (int i : Movable()) Solve(i);
  EXPECT_EQ(rig.Sounds("aud_stash_open"), 1);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgstash"));
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_EQ(rig.Room(), kGame);
  ExpectOpenStash();
  TakeRewards();
  EXPECT_EQ(rig.Room(), "rm_spiritsroom");
  EXPECT_TRUE(rig.HasItem("inv_lockelement33"));
  EXPECT_TRUE(rig.HasItem("inv_ipspellofpresence"));
  EXPECT_EQ(rig.world().record().task_current, "task1_11");
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 2);
  EXPECT_EQ(rig.LogCount("mg_mgstash:"), 0);
}

TEST_F(MgstashPlayTest, TheRotatorTurnsATileAndSendsItBackToTheTray) {
  rig.Begin();
  rig.Enter(kGame);
  for (int expected : {4, 3, 2, 1, 6}) {
    DropOn(12, MgstashView::kRotator);
    EXPECT_EQ(Model().Step(12), expected);
    EXPECT_EQ(rig.scene().ParentName(Tile(12)), MgstashView::Slot(12));
    // Step 6 stands at 6 * 1.0472 = 6.2832, a whole turn, and is not brought back to 0.
    EXPECT_NEAR(rig.Num(Tile(12), Num::ang), expected * 1.0472, 1e-9);
  }
  EXPECT_EQ(Saved()["ang"][11], 6);
}

// As a person reads a tile: its number upright at every step, also while it
// turns, and its arrow straight above the number exactly when it is upright.
TEST_F(MgstashPlayTest, ATilesArrowShowsItsTurnAndItsNumberStaysUpright) {
  rig.Begin();
  rig.Enter(kGame);
  const auto middle = [&](const std::string& o) {
    const auto box = rig.scene().DrawnBounds(o);
    if (!box) ADD_FAILURE() << o << " is not drawn";
    return box ? box->Center() : platform::Vec2{};
  };
  const std::string number = MgstashView::Number(12);
  const std::string arrow = "txt_mgstash_up12";
  const auto upright_number = [&] {
    // The number turns with its tile, so its own angle has to cancel the tile's. The remainder
    // makes 0 and a whole turn count alike.
    const double world = rig.Num(number, Num::ang) + rig.Num(Tile(12), Num::ang);
    return std::abs(std::remainder(world, 2 * M_PI)) < 1e-6;
  };
  const auto arrow_up = [&] {
    const platform::Vec2 n = middle(number), a = middle(arrow);
    // y grows downwards on screen, so the arrow is above the number when its y is smaller.
    return a.y < n.y && std::abs(a.x - n.x) < 1.0;
  };
  EXPECT_TRUE(upright_number());
  EXPECT_FALSE(arrow_up());
  for (int expected : {4, 3, 2, 1, 6}) {
    // Drags without DropOn to look 0.2 seconds in, while the tile is still turning; the two waits
    // together make DropOn's half second.
    ASSERT_TRUE(rig.DragTo(Tile(12), rig.Centre(MgstashView::kRotator)));
    rig.Wait(0.2);
    EXPECT_TRUE(upright_number()) << expected << " turning";
    rig.Wait(0.3);
    EXPECT_TRUE(upright_number()) << expected;
    EXPECT_EQ(arrow_up(), expected == 6) << expected;
  }
}

TEST_F(MgstashPlayTest, DropsThatMustCountForNothing) {
  rig.Begin();
  rig.Enter(kGame);
  // Tile 2 occupies cell 9 first, so that the next drop meets a cell held by another tile.
  DropOn(2, Cell(9));
  EXPECT_EQ(Model().Cell(2), 9);
  // Over another tile's cell and over a fixed tile: back to the tray.
  DropOn(3, Cell(9));
  EXPECT_EQ(Model().Cell(3), 0);
  EXPECT_EQ(rig.scene().ParentName(Tile(3)), MgstashView::Slot(3));
  DropOn(3, Cell(5));
  EXPECT_EQ(Model().Cell(3), 0);
  EXPECT_EQ(Model().Cell(5), 5);
  // Back onto the cell where it lies: it stays.
  DropOn(2, Cell(9));
  EXPECT_EQ(Model().Cell(2), 9);
  EXPECT_EQ(rig.scene().ParentName(Tile(2)), Cell(9));
  // A fixed tile cannot be dragged.
  EXPECT_FALSE(rig.platform().Click(Tile(5)));
  EXPECT_EQ(Saved()["value"][1], 9);
  EXPECT_EQ(Saved()["value"][2], 0);
}

TEST_F(MgstashPlayTest, ATileOverTwoCellsLandsOnTheFirstFreeOne) {
  rig.Begin();
  rig.Enter(kGame);
  const platform::Vec2 a = rig.Centre(Cell(7));
  const platform::Vec2 b = rig.Centre(Cell(8));
  // Halfway between the two centres the tile covers both cells. Tile 1 takes cell 7, the first;
  // tile 2, dropped at the same point, finds it held and takes 8.
  const platform::Vec2 between{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  ASSERT_TRUE(rig.DragTo(Tile(1), between));
  rig.Wait(0.5);
  EXPECT_EQ(Model().Cell(1), 7);
  ASSERT_TRUE(rig.DragTo(Tile(2), between));
  rig.Wait(0.5);
  EXPECT_EQ(Model().Cell(2), 8);
}

TEST_F(MgstashPlayTest, OneTileAtStepFiveIsNoWinUntilTurnedAndPlacedAgain) {
  rig.Begin();
  rig.Enter(kGame);
  for (int i : Movable())
    if (i != 12) Solve(i);
  // Every tile now lies on its own cell, but tile 12 is still at step 5, so the win must not come.
  DropOn(12, Cell(12));
  rig.Wait(1.0);
  EXPECT_FALSE(rig.IsDone("win_mgstash"));
  // Five drops on the rotator lead through 4, 3, 2 and 1 to 6, and then the tile is laid on its
  // cell again.
  Solve(12);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgstash"));
}

TEST_F(MgstashPlayTest, SkipBlinksTheWrongTilesIntoPlaceAndOpensTheStash) {
  rig.Begin();
  rig.Enter(kGame);
  // Tile 1 is right and tile 2 wrong before the skip, so only the second may blink.
  Solve(1);
  DropOn(2, Cell(3));
  const Value before = Saved();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.25);
  EXPECT_EQ(rig.Num(Tile(1), Num::alp), 1.0);
  EXPECT_LT(rig.Num(Tile(2), Num::alp), 1.0);
  rig.Wait(0.5);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(rig.scene().ParentName(Tile(i)), Cell(i)) << i;
  // The tiles are in place by 0.75 seconds, and the stash must open only after that.
  EXPECT_EQ(rig.Sounds("aud_stash_open"), 0);
  rig.Wait(0.5);
  EXPECT_EQ(rig.Sounds("aud_stash_open"), 1);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgstash"));
  ExpectOpenStash();
  // The skip moves the tiles on screen but leaves the player's own layout in the save, with tile 2
  // still on cell 3.
  EXPECT_EQ(Saved()["value"], before["value"]);
}

TEST_F(MgstashPlayTest, ResetLaysTheTilesBackAndTheFixedOnesStay) {
  rig.Begin();
  rig.Enter(kGame);
  Solve(1);
  DropOn(17, MgstashView::kRotator);
  DropOn(17, Cell(2));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  // A fresh model supplies the expected start layout, so its cells and steps need not be repeated
  // here.
  MgstashModel start;
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(Model().Cell(i), start.Cell(i));
    EXPECT_EQ(Model().Step(i), start.Step(i));
    // A tile that starts on a cell starts on the one with its own number; the others belong in
    // their slots.
    EXPECT_EQ(rig.scene().ParentName(Tile(i)), start.Cell(i) ? Cell(i) : MgstashView::Slot(i));
  }
  EXPECT_EQ(Saved()["value"][0], 0);
  // Tile 17 starts at step 4; the rotator had taken it to 3.
  EXPECT_EQ(Saved()["ang"][16], 4);
}

TEST_F(MgstashPlayTest, LeavingAndReloadingKeepSixPlacedTiles) {
  rig.Begin();
  rig.Enter(kGame);
  for (int i : {1, 2, 6, 10, 13, 19}) Solve(i);
  // Tile 3 is turned once, from step 3 to 2, but not placed, so the step of a tile in the tray
  // must be kept as well.
  DropOn(3, MgstashView::kRotator);
  rig.Leave(kExit);
  rig.Enter(kGame);
  EXPECT_EQ(Model().Step(3), 2);
  EXPECT_EQ(rig.scene().ParentName(Tile(6)), Cell(6));
  rig.Leave(kExit);
  rig.Reload();
  rig.Enter(kGame);
  for (int i : {1, 2, 6, 10, 13, 19}) {
    EXPECT_EQ(rig.scene().ParentName(Tile(i)), Cell(i)) << i;
    EXPECT_NEAR(rig.Num(Tile(i), Num::ang), 6 * 1.0472, 1e-9) << i;
  }
  EXPECT_EQ(rig.scene().ParentName(Tile(3)), MgstashView::Slot(3));
  EXPECT_NEAR(rig.Num(Tile(3), Num::ang), 2 * 1.0472, 1e-9);
  // Dragging has to be set up again after the reload: on for a movable tile, off for a fixed one.
  EXPECT_EQ(rig.Num(Tile(3), Num::drag), 1.0);
  EXPECT_EQ(rig.Num(Tile(5), Num::drag), 0.0);
}

TEST_F(MgstashPlayTest, ASolvedStashAfterAReloadShowsItOpen) {
  rig.Begin();
  rig.Enter(kGame);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  ASSERT_TRUE(rig.Click("spr_mgstash_lockelement33"));
  rig.Wait(0.5);
  // The reload falls between the two rewards: the one taken must stay in the inventory, and the
  // other must still be there to take.
  rig.Leave(kExit);
  rig.Reload();
  EXPECT_TRUE(rig.HasItem("inv_lockelement33"));
  rig.Enter(kGame);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_EQ(rig.Num(MgstashView::kOpen, Num::alp), 1.0);
  EXPECT_EQ(rig.Num(MgstashView::kTargets, Num::active), 0.0);
  ASSERT_TRUE(rig.Click("spr_mgstash_ipspellofpresence"));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), "rm_spiritsroom");
}

TEST_F(MgstashPlayTest, DamagedSavesStartFromTheStartLayout) {
  const Value cases[] = {Value{{"value", "all"}}, Value{{"value", Value::array({1, 2})}}};
  for (const Value& saved : cases) {
    SCOPED_TRACE(saved.dump());
    // Each case needs a rig of its own, since the damaged record has to be saved and then read by
    // a new start.
    MiniGameRig r{testing_support::Level1GameRows()};
    r.Begin();
    r.Entry("win_mgstash").start = 1;
    r.Entry("win_mgstash").extra = saved;
    r.Run([&] { r.hubs().common.SaveAll(); });
    r.Restart();
    r.Launch();
    r.Enter(kGame);
    EXPECT_EQ(r.LogCount("saved state of 'win_mgstash' refused"), 1);
    // Tile 5 on cell 5 shows that the entry was written anew from the start layout.
    EXPECT_EQ(r.Entry("win_mgstash").extra["value"][4], 5);
    EXPECT_EQ(r.scene().ParentName(Tile(1)), MgstashView::Slot(1));
  }
}

// Replayed through the mystery room of the menu world, which has no
// inventory: the win gives no reward.
TEST(MgstashReplayTest, ReplayWinReturnsToTheMysteryRoomWithoutTheRewards) {
  testing_support::ReplayRig rig(Level1Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  // No click on a reward is needed here: the win itself leads back, while in the chapter the game
  // stays on screen until the rewards are taken.
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_FALSE(rig.IsDone("get_lockelement33"));
  EXPECT_FALSE(rig.IsDone("get_ipspellofpresence"));
}

}  // namespace
}  // namespace game::level1
