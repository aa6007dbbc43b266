// The rings played by injected clicks over the real scene data: nineteen
// clicks to the door and the coat of arms, then back to the armory; clicks
// behind the lock, skip and reset through the HUD buttons (the reset's
// wiggle), leaving and reloading mid-game, the solved look and damaged
// saved states.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgthingsofancestors/rings_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::RingsRig;
using Positions = RingsModel::Positions;
using View = RingsView;

// Clicks on five rings are played on the injected clock, and the angles on screen are compared
// with the saved positions. A ring has eight positions, 0 to 7, and the game is won when all five
// stand at 0; the door then slides away and the coat of arms can be taken. Tests wait out a turn
// or a glide before reading positions, because an angle between two positions reads as -1. The
// fixture gives each of its tests a new rig, while the test of damaged states builds one for each
// bad value.
class RingsPlayTest : public ::testing::Test {
 protected:
  // The door's values are compared exactly, so this may be called only after the slide has ended
  // or after a reload that shows the solved state.
  void ExpectSolvedLook() {
    EXPECT_EQ(rig.Num(View::kDoor, Num::pos_y), View::kDoorRise);
    EXPECT_EQ(rig.Num(View::kDoor, Num::alp), 0.0);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(rig.Reachable(View::Ring(i))) << i;
  }

  RingsRig rig;
};

TEST_F(RingsPlayTest, NineteenClicksOpenTheDoorAndTheCoatOfArmsLeadsBackToTheArmory) {
  rig.BeginInGame();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  EXPECT_EQ(rig.Shown(), RingsModel::kStart);
  // The start layout is saved on entry, before any click.
  EXPECT_EQ(rig.Saved(), Value(RingsModel::kStart));
  EXPECT_FALSE(rig.Reachable(View::kCoat));
  // Each count takes its ring from the start to 0 modulo eight: ring 1 goes from 2 by six clicks
  // to 8, which is 0, and ring 4 from 7 by one.
  const int clicks[] = {6, 3, 5, 1, 4};
  for (int ring = 1; ring <= 4; ++ring) ASSERT_TRUE(rig.Turn(ring, clicks[ring - 1]));
  // Ring 5 stops one click short, at 4 + 3 = 7, so that the winning turn can be watched on its
  // own.
  ASSERT_TRUE(rig.Turn(5, 3));
  EXPECT_EQ(rig.Shown(), (Positions{0, 0, 0, 0, 7}));
  EXPECT_EQ(rig.Saved(), (Value{0, 0, 0, 0, 7}));
  ASSERT_TRUE(rig.Click(View::Ring(5)));
  rig.Wait(RingsRig::kTurnWait);
  // The last turn saves the mark; the door slides meanwhile.
  EXPECT_EQ(rig.Saved(), Value(RingsModel::kMark));
  // The positions are saved before the win is recorded: the win waits for the door.
  EXPECT_FALSE(rig.IsDone(RingsRig::kWin));
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_hide_open3"), 1);
  rig.Wait(0.6);
  EXPECT_TRUE(rig.IsDone(RingsRig::kWin));
  // One sound for each click: 6 + 3 + 5 + 1 + 4 = 19.
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_wheel_movement_"), 19);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  ExpectSolvedLook();
  // The player stays until the coat of arms is taken.
  EXPECT_EQ(rig.Room(), RingsRig::kGame);
  ASSERT_TRUE(rig.Reachable(View::kCoat));
  ASSERT_TRUE(rig.Click(View::kCoat));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.IsDone(RingsRig::kGet));
  EXPECT_TRUE(rig.HasItem("inv_familycoatofarms"));
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 1);
  EXPECT_EQ(rig.Room(), RingsRig::kRoom);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.LogCount("mg_mgthingsofancestors: set: no object"), 0);
}

TEST_F(RingsPlayTest, ATurnGoesTheShortWayAndClicksBehindTheLockCountForNothing) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Click(View::Ring(4)));
  rig.Wait(0.2);
  // Half way from 315 degrees on to 360, not back through 180.
  EXPECT_GT(rig.Num(View::Ring(4), Num::ang), RingsModel::Angle(7));
  EXPECT_FALSE(rig.InputFree());
  const platform::Vec2 at = rig.Centre(View::Ring(1));
  // This click goes straight to the platform at ring 1's centre while ring 4 is turning. Ring 1
  // still standing at 2 below shows that it was dropped.
  rig.platform().Click(at.x, at.y);
  rig.Run([&] { rig.Game()->Reset(RingsRig::kWin); });
  EXPECT_EQ(rig.LogCount("reset during a turn is ignored"), 1);
  rig.Wait(RingsRig::kTurnWait);
  EXPECT_EQ(rig.Shown(), (Positions{2, 5, 3, 0, 4}));
  // The toolkit's lock held from elsewhere: a click is dropped.
  rig.Run([&] { rig.hubs().ld.Lock(Value(1)); });
  rig.Run([&] { rig.Game()->Skip(RingsRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip while the lock is held is ignored"), 1);
  // The lock has to be released before the turns further down, which need their clicks accepted.
  rig.Run([&] { rig.hubs().ld.Lock(Value(0)); });
  // The wait is long enough for a glide, so a skip that had been taken after all would show in the
  // positions.
  rig.Wait(RingsRig::kGlideWait);
  EXPECT_EQ(rig.Shown(), (Positions{2, 5, 3, 0, 4}));
  // The only sound is from ring 4's turn; the dropped click and the ignored skip made none.
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_wheel_movement_"), 1);
  // Eight clicks take ring 1 from 2 through 7 and 0 back to 2, and the saved positions must agree.
  ASSERT_TRUE(rig.Turn(1, 8));
  EXPECT_EQ(rig.Shown(), (Positions{2, 5, 3, 0, 4}));
  EXPECT_EQ(rig.Saved(), (Value{2, 5, 3, 0, 4}));
}

TEST_F(RingsPlayTest, SkipTurnsEveryRingHomeAndUncoversTheCoatOfArms) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Turn(2, 2));
  ASSERT_TRUE(rig.PressSkip());
  // The rings glide home first and the door slides after them, so both times are added.
  rig.Wait(RingsRig::kGlideWait + 0.6);
  EXPECT_TRUE(rig.IsDone(RingsRig::kWin));
  EXPECT_EQ(rig.Shown(), RingsModel::kMark);
  EXPECT_EQ(rig.Saved(), Value(RingsModel::kMark));
  ExpectSolvedLook();
  EXPECT_TRUE(rig.Reachable(View::kCoat));
  EXPECT_TRUE(rig.Entry(RingsRig::kWin).skip_clk);
}

TEST_F(RingsPlayTest, ResetTurnsTheRingsBackOrWigglesThemAtTheStart) {
  rig.BeginInGame();
  // At the start every ring wiggles: rings 1, 3, 5 one way, 2 and 4 the other.
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.125);
  for (int i = 1; i <= 5; ++i)
    EXPECT_NEAR(rig.Num(View::Ring(i), Num::ang) - RingsModel::Angle(RingsModel::kStart[i - 1]),
                i % 2 == 1 ? -0.03 : 0.03, 0.005)
        << i;
  rig.Wait(RingsRig::kGlideWait);
  // Shown accepts an angle only within 1e-9 of a position, so this also proves that the wiggle
  // left no remainder behind.
  EXPECT_EQ(rig.Shown(), RingsModel::kStart);
  EXPECT_TRUE(rig.InputFree());
  // Ring 1 now stands at 5 and ring 4 at 0, so this second reset has real turns to undo.
  ASSERT_TRUE(rig.Turn(1, 3));
  ASSERT_TRUE(rig.Turn(4));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(RingsRig::kGlideWait);
  EXPECT_EQ(rig.Shown(), RingsModel::kStart);
  EXPECT_EQ(rig.Saved(), Value(RingsModel::kStart));
  EXPECT_FALSE(rig.IsDone(RingsRig::kWin));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(RingsPlayTest, LeavingKeepsTheRingsAndAReloadRebuildsThemFromProgress) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.Turn(1, 6));
  ASSERT_TRUE(rig.Turn(3, 2));
  // Ring 1 went from 2 by six to 0, ring 3 from 3 by two to 5; the others keep their start.
  const Positions half = {0, 5, 5, 7, 4};
  rig.Leave(RingsRig::kExit);
  EXPECT_EQ(rig.Room(), RingsRig::kRoom);
  // The first return comes without a reload; the second, below, has to rebuild the same layout
  // from saved progress.
  rig.Enter(RingsRig::kGame);
  EXPECT_EQ(rig.Shown(), half);
  rig.Leave(RingsRig::kExit);
  rig.Reload();
  rig.Enter(RingsRig::kGame);
  EXPECT_EQ(rig.Shown(), half);
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.LogCount("saved state of"), 0);
  // The eight clicks made before leaving still count: these eleven complete the nineteen.
  ASSERT_TRUE(rig.Turn(2, 3));
  ASSERT_TRUE(rig.Turn(3, 3));
  ASSERT_TRUE(rig.Turn(4, 1));
  ASSERT_TRUE(rig.Turn(5, 4));
  rig.Wait(0.6);
  EXPECT_TRUE(rig.IsDone(RingsRig::kWin));
}

TEST_F(RingsPlayTest, ASolvedGameAfterAReloadShowsTheOpenedDoorAndTheCoatOfArms) {
  rig.BeginInGame();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(1.5);
  ASSERT_TRUE(rig.IsDone(RingsRig::kWin));
  // The player leaves without the coat of arms, which must still be there to take after the
  // reload.
  rig.Leave(RingsRig::kExit);
  rig.Reload();
  rig.Enter(RingsRig::kGame);
  ExpectSolvedLook();
  EXPECT_TRUE(rig.Reachable(View::kCoat));
  EXPECT_FALSE(rig.SkipShown());
  ASSERT_TRUE(rig.Click(View::kCoat));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_familycoatofarms"));
  EXPECT_EQ(rig.Room(), RingsRig::kRoom);
}

TEST(RingsDamagedStateTest, DamagedSavedPositionsStartAfreshAndAreSaved) {
  // The four cases are a value that is no list, a list too short, a position above 7, and a
  // position given as text.
  const Value bad[] = {Value{{"state", 3}}, Value{{"state", {1, 2, 3}}},
                       Value{{"state", {1, 2, 3, 4, 9}}}, Value{{"state", {0, 0, 0, 0, "0"}}}};
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    RingsRig rig;
    rig.Begin();
    rig.Entry(RingsRig::kWin).start = 1;
    rig.Entry(RingsRig::kWin).extra = extra;
    // The bad value must be saved before the restart, since the relaunched game reads its
    // positions from progress.
    rig.Run([&] { rig.hubs().common.SaveAll(); });
    rig.Restart();
    rig.Launch();
    rig.Enter(RingsRig::kGame);
    EXPECT_EQ(rig.LogCount("saved state of 'win_mgthingsofancestors' refused"), 1);
    EXPECT_EQ(rig.Shown(), RingsModel::kStart);
    // The start layout replaces the refused value in the progress at once, without waiting for a
    // turn.
    EXPECT_EQ(rig.Saved(), Value(RingsModel::kStart));
    ASSERT_TRUE(rig.Turn(4));
    EXPECT_EQ(rig.Shown(), (Positions{2, 5, 3, 0, 4}));
  }
}

}  // namespace
}  // namespace game::levelext
