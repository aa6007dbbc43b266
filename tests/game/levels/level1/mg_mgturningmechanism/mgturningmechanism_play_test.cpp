// The turning mechanism played by injected clicks over the real scene data:
// three signs to the opening, the rewards in either order and the way
// back, skip and reset through the HUD buttons (also during a sign's fade),
// leaving and reloading mid-game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_games.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism.h"
#include "game/shared/hubs.h"
#include "support/scenes/mini_game_rig.h"
#include "support/scenes/replay_rig.h"

namespace game::level1 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MiniGameRig;
using View = MgturningmechanismView;

constexpr const char* kGame = "mg_mgturningmechanism";
// The way back, as the chapter's own record of the game gives it.
const std::string kExit = testing_support::MiniGameNamesOf(kGame).exit;
constexpr const char* kHook = "spr_mgturningmechanism_ceiling_hook";
constexpr const char* kGlove = "spr_mgturningmechanism_ipglove";

class MgturningmechanismPlayTest : public ::testing::Test {
 protected:
  // Looks the game up in the world on every call and does not test the result, so the game has to
  // exist there by the time this is used.
  const MgturningmechanismModel& Model() {
    return rig.world().FindAs<Mgturningmechanism>(kGame)->model();
  }
  // Turns an element through its button, one position a click. The wait after each click is long
  // enough for the light sound of a sign it completes to have started, but not for the opening
  // after the third sign. A failed assertion here leaves only this helper, not the test that
  // called it.
  void ClickElement(int e, int times = 1) {
    for (int k = 0; k < times; ++k) {
      ASSERT_TRUE(rig.Click(View::Button(e)));
      rig.Wait(0.55);
    }
  }
  // From 3, 1, 2: sign 1 (3, 3, 3), then sign 2 (2, 1, 1).
  void LightOneAndTwo() {
    // Element 2 goes 1 to 3 and element 3 goes 2 to 3. Then element 1 goes 3, 1, 2 while the other
    // two wrap to 1, and no step between forms sign 3.
    ClickElement(2, 2);
    ClickElement(3, 1);
    ClickElement(1, 2);
    ClickElement(2, 1);
    ClickElement(3, 1);
    rig.Wait(1.0);
  }
  double SignAlpha(int k) { return rig.Num(View::Sign(k), Num::alp); }
  // Returns a copy of the stored flags, so a test can't change the save through it. A flag that
  // was never written reads as null, which equals neither true nor false.
  Value Saved() { return rig.Entry("win_mgturningmechanism").extra; }
  // Compares the model and the drawn angles, since a reset or a reload has to bring both back to
  // 3, 1, 2.
  void ExpectStartPositions() {
    EXPECT_EQ(Model().Position(1), 3);
    EXPECT_EQ(Model().Position(2), 1);
    EXPECT_EQ(Model().Position(3), 2);
    EXPECT_DOUBLE_EQ(rig.Num(View::Element(1), Num::ang), -6.275);
    EXPECT_DOUBLE_EQ(rig.Num(View::Element(2), Num::ang), -2.185);
    EXPECT_DOUBLE_EQ(rig.Num(View::Element(3), Num::ang), -4.175);
  }

  MiniGameRig rig{testing_support::Level1GameRows()};
};

TEST_F(MgturningmechanismPlayTest, ThreeSignsOpenItAndTheHookTakesBothRewards) {
  rig.Begin();
  rig.Enter(kGame);
  EXPECT_TRUE(rig.SkipShown());
  ExpectStartPositions();
  ClickElement(1);
  EXPECT_DOUBLE_EQ(rig.Num(View::Element(1), Num::ang), -2.075);
  ClickElement(1, 2);  // back to 3
  ClickElement(2, 2);
  ClickElement(3, 1);
  EXPECT_EQ(rig.Sounds("audio/level1/aud_sign_light"), 1);
  rig.Wait(1.0);
  EXPECT_EQ(SignAlpha(1), 1.0);
  EXPECT_EQ(Saved()["comb1"], true);
  // 3, 3, 3 formed again lights nothing.
  ClickElement(3, 3);
  // Three clicks carry element 3 through 1 and 2 back to 3. The count stays at 1 because a lit
  // sign is not formed a second time.
  EXPECT_EQ(rig.Sounds("audio/level1/aud_sign_light"), 1);
  ClickElement(1, 2);
  ClickElement(2, 1);
  ClickElement(3, 1);  // 2, 1, 1
  // From 2, 1, 1 element 1 goes 3, then 1, and the other two step to 2, which gives 1, 2, 2 and
  // the last sign.
  ClickElement(1, 2);
  ClickElement(2, 1);
  ClickElement(3, 1);  // 1, 2, 2
  // The opening waits for the third sign's fade, so its sound is still absent right after the
  // winning click.
  EXPECT_EQ(rig.Sounds("aud_hide_open"), 0);
  rig.Wait(1.0);
  EXPECT_EQ(rig.Sounds("aud_hide_open"), 1);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgturningmechanism"));
  EXPECT_FALSE(rig.Exists(View::Element(1)));
  EXPECT_FALSE(rig.SkipShown());
  // Winning does not leave the room by itself, because the rewards still have to be taken.
  EXPECT_EQ(rig.Room(), kGame);
  ASSERT_TRUE(rig.Click(kHook));
  rig.Wait(2.5);
  // One click on the hook collects both items, so the pick-up sound is counted twice.
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 2);
  EXPECT_TRUE(rig.HasItem("inv_ceiling_hook"));
  EXPECT_TRUE(rig.HasItem("inv_ipglove"));
  EXPECT_EQ(rig.Room(), "rm_torturechamber");
  EXPECT_EQ(rig.LogCount("mg_mgturningmechanism:"), 0);
}

TEST_F(MgturningmechanismPlayTest, TheGloveFirstTakesOnlyTheGlove) {
  rig.Begin();
  rig.Enter(kGame);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(2.0);
  ASSERT_TRUE(rig.Click(kGlove));
  rig.Wait(0.5);
  EXPECT_TRUE(rig.HasItem("inv_ipglove"));
  EXPECT_FALSE(rig.HasItem("inv_ceiling_hook"));
  // Taking the glove alone keeps the player here. It is the hook that ends the visit, whichever
  // reward goes first.
  EXPECT_EQ(rig.Room(), kGame);
  ASSERT_TRUE(rig.Click(kHook));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_ceiling_hook"));
  EXPECT_EQ(rig.Room(), "rm_torturechamber");
}

TEST_F(MgturningmechanismPlayTest, ResetOrSkipDuringASignsFadeCountForNothing) {
  rig.Begin();
  rig.Enter(kGame);
  ClickElement(2, 2);
  // Clicked directly and not through ClickElement, whose own wait would be added to the one below
  // and move the check later into the fade.
  ASSERT_TRUE(rig.Click(View::Button(3)));
  rig.Wait(0.6);  // the fade of sign 1 is under way
  ASSERT_GT(SignAlpha(1), 0.0);
  ASSERT_TRUE(rig.PressReset());
  // Long enough for the interrupted fade to have ended, so a late finish that still lit or saved
  // sign 1 would show up here.
  rig.Wait(1.5);
  EXPECT_EQ(SignAlpha(1), 0.0);
  EXPECT_EQ(Saved()["comb1"], false);
  ExpectStartPositions();

  ClickElement(2, 2);
  ASSERT_TRUE(rig.Click(View::Button(3)));
  rig.Wait(0.6);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mgturningmechanism"));
  // Counted over the whole test: neither the fade cut by the reset nor the one cut by the skip may
  // add an opening of its own.
  EXPECT_EQ(rig.Sounds("aud_hide_open"), 1);
  EXPECT_EQ(rig.Entry("win_mgturningmechanism").skip_clk, true);
}

TEST_F(MgturningmechanismPlayTest, ResetDarkensTheSignsForGood) {
  rig.Begin();
  rig.Enter(kGame);
  LightOneAndTwo();
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  EXPECT_EQ(SignAlpha(1), 0.0);
  EXPECT_EQ(SignAlpha(2), 0.0);
  ExpectStartPositions();
  // Leaving and entering again shows that the signs are dark in the kept state too, not just on
  // the screen.
  rig.Leave(kExit);
  rig.Enter(kGame);
  EXPECT_EQ(SignAlpha(1), 0.0);
  EXPECT_EQ(Saved()["comb2"], false);
}

TEST_F(MgturningmechanismPlayTest, LeavingKeepsPositionsAndAReloadKeepsOnlyTheLitSigns) {
  rig.Begin();
  rig.Enter(kGame);
  LightOneAndTwo();
  ClickElement(1);
  rig.Leave(kExit);
  rig.Enter(kGame);
  EXPECT_EQ(Model().Position(1), 3);
  EXPECT_EQ(SignAlpha(2), 1.0);
  rig.Leave(kExit);
  // Signs 1 and 2 come back lit from the save, while the positions are not kept and return to 3,
  // 1, 2.
  rig.Reload();
  rig.Enter(kGame);
  EXPECT_EQ(SignAlpha(1), 1.0);
  EXPECT_EQ(SignAlpha(2), 1.0);
  EXPECT_EQ(SignAlpha(3), 0.0);
  ExpectStartPositions();
  // Sign 3 (1, 2, 2) from 3, 1, 2 wins.
  ClickElement(1);
  // Element 1 has wrapped to 1, so this step to 2 completes 1, 2, 2, and with two signs already
  // lit it wins.
  ClickElement(2);
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("win_mgturningmechanism"));
}

TEST_F(MgturningmechanismPlayTest, ASolvedMechanismAfterAReloadShowsItOpen) {
  rig.Begin();
  rig.Enter(kGame);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(2.0);
  rig.Leave(kExit);
  rig.Reload();
  rig.Enter(kGame);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.Exists(View::Sign(1)));
  // A solved game is built in its end state: the signs are gone, the win picture is fully shown
  // and the hook can be clicked at once.
  EXPECT_EQ(rig.Num(View::kWin, Num::alp), 1.0);
  EXPECT_EQ(rig.Num(kHook, Num::input), 1.0);
}

TEST_F(MgturningmechanismPlayTest, ADamagedFlagStartsDarkAndSavesThat) {
  rig.Begin();
  rig.Entry("win_mgturningmechanism").start = 1;
  // The string is not a boolean, so the whole entry is refused and the valid comb1 next to it is
  // lost as well.
  rig.Entry("win_mgturningmechanism").extra = Value{{"comb1", true}, {"comb2", "yes"}};
  // The damaged entry has to reach the save before the restart, since the launch after it reads
  // the state from there.
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Restart();
  rig.Launch();
  rig.Enter(kGame);
  EXPECT_EQ(rig.LogCount("saved state of 'win_mgturningmechanism' refused"), 1);
  EXPECT_EQ(SignAlpha(1), 0.0);
  // Entering the game has replaced the refused string with a proper false.
  EXPECT_EQ(Saved()["comb2"], false);
}

// Replayed through the mystery room of the menu world: back at once, with
// no reward.
TEST(MgturningmechanismReplayTest, ReplayWinReturnsToTheMysteryRoomAtOnce) {
  testing_support::ReplayRig rig(Level1Spec());
  rig.Open();
  ASSERT_TRUE(rig.Play("mg", kGame));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  // The skip wins the replay, yet the glove's row stays open, as no reward is handed out here.
  EXPECT_FALSE(rig.IsDone("get_ipglove"));
}

}  // namespace
}  // namespace game::level1
