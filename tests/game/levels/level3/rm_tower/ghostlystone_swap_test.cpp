// The ghostly stone's swap game played in its zone: one table of clicks
// with where each stone stands, the tint and the saved order after each;
// reset from the start, skip from a scrambled order, leaving and a reload;
// the win once, and a win met with its event already done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_moves.h"
#include "support/platform/log_lines.h"
#include "support/room/room_test_base.h"

namespace {

using game::level3::GhostlyStoneSwapModel;
using platform::Num;
using platform::Value;
using testing_support::ClickStone;
using testing_support::RoomChapterRig;
using testing_support::SavedOrder;
using testing_support::StandsOn;
using testing_support::StoneSprite;
using testing_support::SwapOf;
using testing_support::TowerSetup;
using Order = GhostlyStoneSwapModel::Order;

// Names both the event set by the win and the progress entry whose extra holds the saved order
// under "state". GhostlyStoneSwapModel::kWin is something else: the order with the stones home.
constexpr const char* kWin = "win_ghostlystone3";
// Seven swaps from the start order, each bringing one stone home.
const std::vector<int> kSolvingClicks = {1, 4, 2, 8, 3, 8, 4, 5, 5, 7, 6, 8, 7, 8};

// Gives an order the shape it has in the save, a plain array. Index 0 is stone 1 and the value is
// its place, so {1, 3, 6, 8, ...} puts stone 4 on place 8.
Value Saved(const Order& order) {
  Value out = Value::array();
  for (int p : order) out.push_back(p);
  return out;
}

// The selection's tint halves red and leaves green full. Comparing exactly works because 0.5 and
// 1.0 have exact binary values.
bool Tinted(RoomChapterRig& rig, int stone) {
  return rig.Num(StoneSprite(stone), Num::color_r) == 0.5 &&
         rig.Num(StoneSprite(stone), Num::color_g) == 1.0;
}

class SwapGameTest : public testing_support::RoomTestBase {
 protected:
  // For tests that start with the game playable. Those that damage the save or the scene call
  // rig.Begin() instead, as the damage must be there before the zone opens.
  void Begin() {
    testing_support::BeginAtSwap(rig);
    Record(rig);
  }
  // StandsOn gives 0 for a stone on its way, so this also fails while a slide is unfinished.
  void ExpectStonesOn(const Order& order) {
    for (int stone = 1; stone <= 8; ++stone)
      EXPECT_EQ(StandsOn(rig, stone), order[stone - 1]) << "stone " << stone;
  }
  // Input is locked during a slide; ClickStone's default wait outlasts it, so the next click is
  // not lost.
  void Clicks(const std::vector<int>& stones) {
    for (int stone : stones) ClickStone(rig, stone);
  }
  RoomChapterRig rig{TowerSetup()};
};

TEST_F(SwapGameTest, ClicksSelectDeselectAndSwapWithTheOrderSavedAfterEach) {
  struct Row {
    std::vector<int> clicks;
    Order order;
    int tinted;  // 0: none
    // Only a click that selects makes this sound, not one that deselects or swaps: {3, 3} gives 1,
    // and {1, 4, 2, 8} gives 2, for stones 1 and 2.
    int select_sounds;
  };
  const Order start = GhostlyStoneSwapModel::kStart;
  // In the last row stones 2 and 8 stand on 3 and 2 after the first swap; exchanging them brings 2
  // home and leaves 8 on 3.
  const std::vector<Row> rows = {
      {{3}, start, 3, 1},
      {{3, 3}, start, 0, 1},
      {{1, 4}, {1, 3, 6, 8, 4, 7, 5, 2}, 0, 1},
      // Two stones home, the game goes on.
      {{1, 4, 2, 8}, {1, 2, 6, 8, 4, 7, 5, 3}, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.clicks));
    // A rig for each row, so that clicks start from the start order and sounds count from zero.
    RoomChapterRig fresh{TowerSetup()};
    testing_support::BeginAtSwap(fresh);
    ASSERT_TRUE(SwapOf(fresh).Built());
    ASSERT_TRUE(fresh.SkipShown()) << "the mini-game is entered";
    for (int stone : row.clicks) ClickStone(fresh, stone);
    for (int stone = 1; stone <= 8; ++stone) {
      EXPECT_EQ(StandsOn(fresh, stone), row.order[stone - 1]) << "stone " << stone;
      EXPECT_EQ(Tinted(fresh, stone), stone == row.tinted) << "stone " << stone;
    }
    EXPECT_EQ(SavedOrder(fresh), Saved(row.order));
    EXPECT_EQ(fresh.Plays("aud_clk_head"), row.select_sounds);
    EXPECT_TRUE(fresh.InputFree());
    EXPECT_FALSE(fresh.IsDone(kWin));
  }
}

TEST_F(SwapGameTest, ASwapSlidesBothStonesUnderTheLockForAThirdOfASecond) {
  Begin();
  ClickStone(rig, 1);
  // Stops the clock inside the slide of about 0.33 seconds; the further 0.3 below makes 0.45, past
  // its end.
  ClickStone(rig, 4, 0.15);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Num(StoneSprite(1), Num::pos_z), 30.0) << "lifted while it slides";
  EXPECT_EQ(StandsOn(rig, 1), 0) << "on its way";
  rig.Wait(0.3);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Num(StoneSprite(1), Num::pos_z), 25.0);
  EXPECT_EQ(rig.Plays("aud_heads_replace"), 1);
}

TEST_F(SwapGameTest, AResetFromTheStartShakesEveryStoneInPlaceAndKeepsTheSelection) {
  Begin();
  ClickStone(rig, 2);
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.5);
  ExpectStonesOn(GhostlyStoneSwapModel::kStart);
  EXPECT_EQ(SavedOrder(rig), Saved(GhostlyStoneSwapModel::kStart));
  EXPECT_TRUE(Tinted(rig, 2)) << "the selection stays";
  // Stone 8 stands on place 2 and stone 2 on 3. Landing on 2 proves that the model kept the
  // selection, not just the sprite its tint.
  ClickStone(rig, 8);
  EXPECT_EQ(StandsOn(rig, 2), 2) << "the next click swaps with it";
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(SwapGameTest, LeavingKeepsOrderAndSelectionAReloadKeepsOnlyTheOrder) {
  Begin();
  // Stones 1 and 4 swap, then 6 is left selected, so there is both an order and a selection to
  // keep or lose.
  Clicks({1, 4, 6});
  rig.CloseZone();
  EXPECT_FALSE(rig.SkipShown()) << "the mini-game is left with the zone";
  rig.OpenZone("ghostlystone3");
  EXPECT_TRUE(rig.SkipShown());
  ExpectStonesOn({1, 3, 6, 8, 4, 7, 5, 2});
  EXPECT_TRUE(Tinted(rig, 6));
  rig.Quit();
  rig.OpenZone("ghostlystone3");
  ExpectStonesOn({1, 3, 6, 8, 4, 7, 5, 2});
  EXPECT_FALSE(Tinted(rig, 6));
  EXPECT_FALSE(SwapOf(rig).Model().selected.has_value());
  // Had the selection survived the restart unseen, this click would deselect the stone and leave
  // it without tint.
  ClickStone(rig, 6);
  EXPECT_TRUE(Tinted(rig, 6)) << "a first click selects again";
}

TEST_F(SwapGameTest, TheSolvingSwapRaisesTheStoneOnceAndFreesWhatItHeld) {
  Begin();
  Clicks(kSolvingClicks);
  EXPECT_FALSE(rig.IsDone(kWin)) << "set at the end of the stone's rise";
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  ExpectStonesOn(GhostlyStoneSwapModel::kWin);
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 1);
  EXPECT_TRUE(Shown("bbt_ghostlystone3_voice_agatha3"));
  EXPECT_EQ(rig.Plays("aud_agatha_3_voc"), 1);
  EXPECT_GT(testing_support::RoomTestBase::FirstSound(rig, "aud_agatha_3_voc"),
            testing_support::RoomTestBase::FirstSound(rig, "aud_stone_rise"));
  for (const char* freed : {"spr_ghostlystone3_ipweapon3", "spr_ghostlystone3_signofinfinity",
                            "obj_ghostlystone3_use_heartofdarkness"})
    EXPECT_TRUE(rig.Reachable(freed)) << freed;
  EXPECT_FALSE(rig.Input("obj_ghostlystone3_mmg")) << "the stones take no more clicks";
  EXPECT_FALSE(rig.SkipShown());
  // The order before the last swap, with stones 7 and 8 still on each other's places.
  EXPECT_EQ(SavedOrder(rig), Saved({1, 2, 3, 4, 5, 6, 8, 7})) << "the solving move saves nothing";
  EXPECT_EQ(rig.Alpha("spr_tower_ghostlystone3_stone"), 1.0);
  EXPECT_TRUE(rig.InputFree());
  // The save still holds that unsolved order, so after the restart the home places can only come
  // from the win event.
  rig.Quit();
  rig.OpenZone("ghostlystone3");
  ExpectStonesOn(GhostlyStoneSwapModel::kWin);
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 0);
  EXPECT_FALSE(rig.SkipShown());
}

TEST_F(SwapGameTest, ASkipFromAScrambledOrderSlidesEveryStoneHomeThenWins) {
  Begin();
  // Leaves stone 3 selected as well, so the skip has to cope with an open selection.
  Clicks({1, 4, 3});
  ASSERT_TRUE(rig.PressSkip());
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  ExpectStonesOn(GhostlyStoneSwapModel::kWin);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 1);
  EXPECT_TRUE(rig.InputFree());
}

// Input stays free when the home order finds its event already done.
TEST_F(SwapGameTest, AWinMetWithItsEventDoneLeavesInputFree) {
  Begin();
  // Drops the last pair of clicks and stops one swap short of home, at {1, 2, 3, 4, 5, 6, 8, 7}.
  Clicks(std::vector<int>(kSolvingClicks.begin(), kSolvingClicks.end() - 2));
  // Sets the event behind the game's back; the swap of 7 and 8 then completes the order with
  // nothing left to win. A lock waiting for the room's win would stay on.
  rig.Run([&] { rig.hubs().cmn.SetEventDone(kWin); });
  Clicks({7, 8});
  rig.Wait(3.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 0) << "the room's win does not run twice";
}

TEST_F(SwapGameTest, ADamagedSavedOrderStartsOverWithATraceLine) {
  rig.Begin();
  rig.Run([&] {
    // Place 1 appears twice and 8 is missing, so the length is right but the order is not. The
    // start order then replaces it in the save too.
    rig.Entry(kWin).extra = Value::object({{"state", Value::array({1, 1, 2, 3, 4, 5, 6, 7})}});
  });
  rig.OpenZone("ghostlystone3");
  EXPECT_EQ(rig.LogCount("bad saved state"), 1);
  ExpectStonesOn(GhostlyStoneSwapModel::kStart);
  EXPECT_EQ(SavedOrder(rig), Saved(GhostlyStoneSwapModel::kStart));
  EXPECT_FALSE(rig.Input("obj_ghostlystone3_mmg")) << "not playable before the scheme";
}

// A saved value far longer than a line is quoted cut, saying how long it was.
TEST_F(SwapGameTest, AHugeSavedOrderIsQuotedCut) {
  rig.Begin();
  rig.Run([&] {
    // 20,000 ones print as 20,000 digits, 19,999 commas and 2 brackets, which makes the 40001
    // bytes named in the trace.
    rig.Entry(kWin).extra = Value::object({{"state", Value(std::vector<int>(20'000, 1))}});
  });
  rig.OpenZone("ghostlystone3");
  EXPECT_EQ(rig.LogCount("bad saved state, starts over: [1,1,1,"), 1);
  EXPECT_EQ(rig.LogCount("(cut; 40001 bytes in all)"), 1);
  EXPECT_LE(test_support::LongestLogLine(rig.platform().log()), platform::kMaxTraceLineChars);
  ExpectStonesOn(GhostlyStoneSwapModel::kStart);
}

}  // namespace

namespace {

// A stone missing from the scene data: one trace line, the others play on.
TEST_F(SwapGameTest, AStoneMissingFromTheSceneIsTracedAndTheOthersPlayOn) {
  rig.Begin();
  // Deleted before the zone opens, because the missing stone is traced by the time OpenZone
  // returns.
  rig.Run([&] { rig.scene().Delete(StoneSprite(3)); });
  rig.Give({"inv_schemeofdangers"});
  rig.OpenZone("ghostlystone3");
  EXPECT_EQ(rig.LogCount("no stone 'spr_ghostlystone3_item_3'"), 1);
  // The scheme makes the stones playable; BeginAtSwap is not used here, so the test gives and
  // drops it itself.
  rig.Drop("inv_schemeofdangers", "obj_ghostlystone3_use_schemeofdangers", 3.0);
  Clicks({1, 4});
  EXPECT_EQ(StandsOn(rig, 1), 1);
  // The saved order keeps all eight entries: stone 3 still has its place 6 although it has no
  // sprite.
  EXPECT_EQ(SavedOrder(rig), Saved({1, 3, 6, 8, 4, 7, 5, 2}));
  EXPECT_TRUE(rig.InputFree());
}

}  // namespace
