// The potion played by injected clicks and weight drags over the real scene
// data: the six targets with a loss on the way and the box's reset, the win
// and both prizes in one click back to Rhea's room; the beam and the pour
// control after each change, the twitch, refused clicks, far drops, skip,
// reset, leaving, reloading and damaged saved states.
#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgpotion/potion_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::PotionRig;
using View = PotionView;

constexpr const char* kHintButton = "obj_int_button_hint_button";

class PotionPlayTest : public ::testing::Test {
 protected:
  // Goes through Rhea's room first, so that leaving the game has that room to return to.
  void Begin() {
    rig.Begin();
    rig.Enter(PotionRig::kRoom);
    rig.Enter(PotionRig::kGame);
  }
  // The beam's tilt and the pour control as the sides say.
  void ExpectScale(double angle, bool pour) {
    // Both pans turn against the beam by the same angle. A positive angle means that the weights
    // are heavier.
    EXPECT_EQ(rig.Angle(View::kBeam), angle);
    EXPECT_EQ(rig.Angle(View::kLeftPan), -angle);
    EXPECT_EQ(rig.Angle(View::kRightPan), -angle);
    EXPECT_EQ(rig.PourShown(), pour);
  }

  // GoogleTest builds the fixture anew for each test, so sound and log counts start from nothing.
  PotionRig rig;
};

TEST_F(PotionPlayTest, TheSixTargetsWithALossOnTheWayAndBothPrizesInOneClick) {
  Begin();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  // The hint button is out of reach while the potion is open.
  EXPECT_FALSE(rig.Reachable(kHintButton));
  EXPECT_FALSE(rig.Reachable(View::Item(5)));
  ASSERT_TRUE(rig.Branch());
  EXPECT_TRUE(rig.Reachable(View::Item(5)));
  EXPECT_FALSE(rig.Reachable(View::kBranch));
  EXPECT_EQ(rig.Sounds("audio/level3/aud_clk_berries"), 1);
  ASSERT_TRUE(rig.Item(1, 3));
  EXPECT_EQ(rig.Num(View::Check(1), Num::alp), 1.0);
  // One pouring sound for each unit, but one jingle for the target, played when the third unit
  // meets it.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_pour_glass"), 3);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_jingle_small"), 1);
  // A fourth unit spoils it: the lose animation, then the box; the entry
  // keeps the state before the losing click.
  ASSERT_TRUE(rig.Click(View::Item(1)));
  rig.Wait(PotionRig::kVesselWait + PotionRig::kEndWait);
  // Still 3.0 and not 4.0, so a game left during the loss would not come back lost.
  EXPECT_EQ(rig.Saved()["cauldron"][0], 3.0);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_chemical"), 1);
  ASSERT_TRUE(rig.Reachable(PotionRig::kBoxButton));
  // The box's button resets the potion: the cauldron and its check marks go, the split branch
  // stays.
  ASSERT_TRUE(rig.Click(PotionRig::kBoxButton));
  rig.Wait(0.8);
  EXPECT_EQ(rig.State().cauldron[0], 0.0);
  EXPECT_TRUE(rig.State().branch);
  EXPECT_EQ(rig.Saved()["cauldron"][0], 0.0);
  EXPECT_EQ(rig.Num(View::Check(1), Num::alp), 0.0);
  EXPECT_TRUE(rig.InputFree());

  ASSERT_TRUE(rig.Item(1, 3));
  // Ingredient 1 went straight to the cauldron, so the scale is empty: level, yet with no pour
  // control.
  ExpectScale(0.0, false);
  // Weights 2 and 3 make 4. One portion of ingredient 2 leaves the beam tilted, and the second
  // brings 4.0 and balances it.
  ASSERT_TRUE(rig.OnScale({2, 3}));
  ExpectScale(View::kTilt, false);
  ASSERT_TRUE(rig.Item(2));
  ExpectScale(View::kTilt, false);
  ASSERT_TRUE(rig.Item(2));
  ExpectScale(0.0, true);
  ASSERT_TRUE(rig.Pour());
  // Pouring empties only the ingredient's pan; the weights stay and pull the beam back to their
  // side.
  ExpectScale(View::kTilt, false);
  EXPECT_EQ(rig.State().cauldron[1], 4.0);
  // Taking weight 3 off and putting 1 on leaves 1 + 2 = 3 against two portions of 1.5.
  ASSERT_TRUE(rig.OffScale({3}));
  ASSERT_TRUE(rig.OnScale({1}));
  ASSERT_TRUE(rig.Item(3, 2));
  ExpectScale(0.0, true);
  ASSERT_TRUE(rig.Pour());
  // Weight 4 counts 5, so the weights now make 1 + 2 + 5 = 8 against four portions of 2.0.
  ASSERT_TRUE(rig.OnScale({4}));
  ASSERT_TRUE(rig.Item(4, 4));
  ExpectScale(0.0, true);
  ASSERT_TRUE(rig.Pour());
  // Only weight 1 stays, against two portions of 0.5.
  ASSERT_TRUE(rig.OffScale({2, 4}));
  ASSERT_TRUE(rig.Item(5, 2));
  ExpectScale(0.0, true);
  ASSERT_TRUE(rig.Pour());
  // 1 + 5 = 6 against three portions of 2.0, the last of the six targets.
  ASSERT_TRUE(rig.OnScale({4}));
  ASSERT_TRUE(rig.Item(6, 3));
  ExpectScale(0.0, true);
  // A bare click with the shorter wait stops between the pour and the end of the win, where the
  // state is saved but the task is not yet done.
  ASSERT_TRUE(rig.Click(View::kPour));
  rig.Wait(PotionRig::kFlightWait);
  // The winning state is saved before the win animation.
  EXPECT_EQ(rig.Saved()["cauldron"], (Value{3.0, 4.0, 3.0, 8.0, 1.0, 6.0}));
  EXPECT_FALSE(rig.IsDone(PotionRig::kWin));
  rig.Wait(PotionRig::kEndWait);
  EXPECT_TRUE(rig.IsDone(PotionRig::kWin));
  // Once for the loss earlier and once for the win.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_chemical"), 2);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  // The win does not leave by itself: the game stays open, with only its prize to click, until the
  // potion is taken.
  EXPECT_EQ(rig.Room(), PotionRig::kGame);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.Reachable(View::Item(1)));
  EXPECT_FALSE(rig.Reachable(View::kClear));
  EXPECT_FALSE(rig.Reachable(View::kRings));
  ASSERT_TRUE(rig.Reachable(View::kPotion));
  ASSERT_TRUE(rig.Click(View::kPotion));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_materialitypotion"));
  EXPECT_TRUE(rig.HasItem("inv_connectingrings"));
  // One sound for each of the two prizes, though the potion was clicked once.
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 2);
  EXPECT_EQ(rig.Room(), PotionRig::kRoom);
  // The whole play must not have named an object or an animation that the scene data lacks.
  EXPECT_EQ(rig.LogCount("mg_mgpotion: set: no object"), 0);
  EXPECT_EQ(rig.LogCount("no animation"), 0);
}

TEST_F(PotionPlayTest, RefusedClicksMoveNothingAndPlayNothing) {
  Begin();
  ASSERT_TRUE(rig.Item(3));
  // Counted over the whole audio folder, so that any sound at all from the refused click would
  // show.
  const int sounds = rig.Sounds("audio/");
  const double beam = rig.Angle(View::kBeam);
  ASSERT_TRUE(rig.Click(View::Item(2)));
  rig.Wait(PotionRig::kVesselWait);
  EXPECT_EQ(rig.Sounds("audio/"), sounds);
  // The vessel stays drawn and its pouring animation hidden, so the refused click did not even
  // start a pour.
  EXPECT_EQ(rig.Num(View::Vessel(2), Num::alp), 1.0);
  EXPECT_EQ(rig.Num(View::PourAnim(2), Num::alp), 0.0);
  EXPECT_EQ(rig.Angle(View::kBeam), beam);
  EXPECT_EQ(rig.State().scales_item, 3);
  EXPECT_TRUE(rig.InputFree());
  // Before the branch is split ingredients 5 and 6 take no click.
  EXPECT_FALSE(rig.Reachable(View::Item(5)));
  EXPECT_FALSE(rig.Reachable(View::Item(6)));
  // A click while a step holds the lock counts for nothing.
  ASSERT_TRUE(rig.Click(View::Item(3)));
  rig.Wait(0.1);
  const platform::Vec2 at = rig.Centre(View::Item(1));
  rig.platform().Click(at.x, at.y);
  // Skip and reset are called on the game itself, so the refusal tested is the game's own and not
  // that of a button.
  rig.Run([&] { rig.Game()->Skip(PotionRig::kWin); });
  rig.Run([&] { rig.Game()->Reset(PotionRig::kWin); });
  EXPECT_EQ(rig.LogCount("skip during a step is ignored"), 1);
  EXPECT_EQ(rig.LogCount("reset during a step is ignored"), 1);
  rig.Wait(PotionRig::kVesselWait);
  // Only the first click counted: ingredient 3 has its second portion, and the click on ingredient
  // 1 added nothing.
  EXPECT_EQ(rig.State().cauldron[0], 0.0);
  EXPECT_EQ(rig.State().scales_count, 2);
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(PotionPlayTest, ClearingALevelScaleTwitchesItAndAFarDropGoesHome) {
  Begin();
  ASSERT_TRUE(rig.Click(View::kClear));
  // The twitch swings one way and then the other, so it is sampled at 0.05 and about 0.15 seconds,
  // before the beam comes to rest level.
  rig.Wait(0.05);
  EXPECT_GT(rig.Angle(View::kBeam), 0.0);
  EXPECT_LT(rig.Angle(View::kLeftPan), 0.0);
  rig.Wait(0.1);
  EXPECT_LT(rig.Angle(View::kBeam), 0.0);
  rig.Wait(PotionRig::kDropWait);
  ExpectScale(0.0, false);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_xx_scales"), 1);
  // The twitch has its own sound; the squeak is heard below, when a weight really tilts the beam.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_met_squeak_"), 0);

  // Read before the first drag, as the weight must come back to exactly this place.
  const platform::Vec2 home = {rig.Num(View::WeightRoot(3), Num::pos_x),
                               rig.Num(View::WeightRoot(3), Num::pos_y)};
  ASSERT_TRUE(rig.OnScale({3}));
  EXPECT_TRUE(rig.State().weights[2]);
  // A weight on the pan becomes a child of its place there.
  EXPECT_EQ(rig.scene().Find(View::WeightRoot(3))->Parent()->Name(), View::WeightPlace(3));
  EXPECT_EQ(rig.Sounds("audio/level3/aud_put_met_met"), 1);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_met_squeak_"), 1);
  ExpectScale(View::kTilt, false);
  ASSERT_TRUE(rig.OffScale({3}));
  EXPECT_FALSE(rig.State().weights[2]);
  EXPECT_EQ(rig.Num(View::WeightRoot(3), Num::pos_x), home.x);
  EXPECT_EQ(rig.Num(View::WeightRoot(3), Num::pos_y), home.y);
  EXPECT_EQ(rig.Sounds("audio/level3/aud_put_met_wood"), 1);
  // One pick-up sound for each drag, onto the pan and off it.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_get_met_tin"), 2);
  ExpectScale(0.0, false);
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(PotionPlayTest, AReloadShowsTheScaleAtOnceAndSilentlyAndLeavingKeepsAll) {
  Begin();
  ASSERT_TRUE(rig.Branch());
  ASSERT_TRUE(rig.OnScale({1, 2}));
  ASSERT_TRUE(rig.Item(3));
  ASSERT_TRUE(rig.Item(1));
  // Weights 1 + 2 = 3 against one portion of 1.5. The click on ingredient 1 is accepted although
  // the pan is taken, since it goes to the cauldron.
  ExpectScale(View::kTilt, false);
  // Leaving and coming back within one session comes first; the reload after it has to rebuild the
  // same scale from the saved state.
  rig.Leave(PotionRig::kExit);
  rig.Enter(PotionRig::kGame);
  ExpectScale(View::kTilt, false);
  EXPECT_EQ(rig.State().scales_count, 1);
  rig.Leave(PotionRig::kExit);
  rig.Reload();
  rig.Enter(PotionRig::kGame);
  // Taken right after entering: the checks below need no wait, and no late sound may follow.
  const int sounds = rig.Sounds("audio/level3/");
  ExpectScale(View::kTilt, false);
  // One portion was saved, so the first is drawn and the second is not.
  EXPECT_EQ(rig.Num(View::Portion(3, 1), Num::alp), 1.0);
  EXPECT_EQ(rig.Num(View::Portion(3, 2), Num::alp), 0.0);
  EXPECT_EQ(rig.scene().Find(View::WeightRoot(1))->Parent()->Name(), View::WeightPlace(1));
  EXPECT_EQ(rig.scene().Find(View::WeightRoot(2))->Parent()->Name(), View::WeightPlace(2));
  EXPECT_EQ(rig.State().cauldron[0], 1.0);
  EXPECT_TRUE(rig.Reachable(View::Item(5)));
  EXPECT_EQ(rig.Sounds("audio/level3/"), sounds);
  // The beam took its saved tilt on entry without the squeak that a weight dropped in play causes.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_met_squeak_"), 0);
  // Play goes on from there: a second portion balances 1 + 2.
  ASSERT_TRUE(rig.Item(3));
  ExpectScale(0.0, true);
}

TEST_F(PotionPlayTest, SkipWinsWithTheScaleAsItStoodAndResetKeepsTheBranch) {
  Begin();
  ASSERT_TRUE(rig.Branch());
  ASSERT_TRUE(rig.Item(6));
  ASSERT_TRUE(rig.OnScale({4}));
  // Reset clears the pan and the weights, in the saved state as well, but ingredient 6 can still
  // be clicked because the branch stays split.
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.6);
  EXPECT_TRUE(rig.State().branch);
  EXPECT_FALSE(rig.State().scales_item);
  EXPECT_FALSE(rig.State().weights[3]);
  EXPECT_EQ(rig.Saved()["weights"], (Value{false, false, false, false}));
  EXPECT_TRUE(rig.Reachable(View::Item(6)));
  ExpectScale(0.0, false);

  ASSERT_TRUE(rig.Item(6));
  ASSERT_TRUE(rig.OnScale({4}));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.1);
  // The win animation is still running 0.1 seconds after the skip; a reset taken now would wipe
  // the cauldron that was just filled.
  rig.Run([&] { rig.Game()->Reset(PotionRig::kWin); });
  EXPECT_EQ(rig.LogCount("reset after the win is ignored"), 1);
  rig.Wait(0.2);
  // The skip fills all six targets, while the portion of 6 and weight 4 are saved as they stood,
  // unbalanced.
  EXPECT_EQ(rig.Saved()["cauldron"], (Value{3.0, 4.0, 3.0, 8.0, 1.0, 6.0}));
  EXPECT_EQ(rig.Saved()["scales_item"], 6);
  EXPECT_EQ(rig.Saved()["weights"], (Value{false, false, false, true}));
  rig.Wait(PotionRig::kEndWait);
  EXPECT_TRUE(rig.IsDone(PotionRig::kWin));
  EXPECT_TRUE(rig.Entry(PotionRig::kWin).skip_clk);
  // One jingle for each of the six targets, all of them met by the skip.
  EXPECT_EQ(rig.Sounds("audio/level3/aud_jingle_small"), 6);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_TRUE(rig.Reachable(View::kPotion));
}

TEST_F(PotionPlayTest, ASolvedPotionAfterAReloadShowsThePotionAndTakesNoClicks) {
  Begin();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(PotionRig::kEndWait + 0.5);
  ASSERT_TRUE(rig.IsDone(PotionRig::kWin));
  // Left with the potion still unclaimed, so the prize has to be there after the reload.
  rig.Leave(PotionRig::kExit);
  rig.Reload();
  rig.Enter(PotionRig::kGame);
  EXPECT_TRUE(rig.Reachable(View::kPotion));
  EXPECT_FALSE(rig.Reachable(View::kRings));
  EXPECT_FALSE(rig.Reachable(View::Item(1)));
  EXPECT_FALSE(rig.Reachable(View::WeightPicture(1)));
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.PanelShown());
  // The prizes and the way back work the same from a loaded win as right after the animation.
  ASSERT_TRUE(rig.Click(View::kPotion));
  rig.Wait(2.5);
  EXPECT_TRUE(rig.HasItem("inv_materialitypotion"));
  EXPECT_TRUE(rig.HasItem("inv_connectingrings"));
  EXPECT_EQ(rig.Room(), PotionRig::kRoom);
}

TEST_F(PotionPlayTest, DamagedSavedStatesStartAfreshAndAreSaved) {
  // The start state names no ingredient, because scales_item is written only when something is on
  // the pan.
  const Value start = {{"branch", false},
                       {"scales_count", 0},
                       {"weights", {false, false, false, false}},
                       {"cauldron", {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}}};
  // In turn: a state that is no object, a branch that is no boolean, ingredient 5 on the pan with
  // the branch unsplit, and 9 units of ingredient 1, whose target is 3.
  const Value bad[] = {
      Value{{"state", "full"}},
      Value{{"state", {{"branch", "yes"}}}},
      Value{{"state",
             {{"branch", false},
              {"scales_item", 5},
              {"scales_count", 2},
              {"weights", {false, false, false, false}},
              {"cauldron", {0, 0, 0, 0, 0, 0}}}}},
      Value{{"state",
             {{"branch", true},
              {"scales_count", 0},
              {"weights", {false, false, false, false}},
              {"cauldron", {9, 0, 0, 0, 0, 0}}}}},
  };
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    // Each state gets its own rig, so the count of one refusal cannot include an earlier one.
    PotionRig fresh;
    fresh.Begin();
    // The bad state is put into an entry marked as started and saved to the profile; the restart
    // then makes the game read it back as it would a real save.
    fresh.Entry(PotionRig::kWin).start = 1;
    fresh.Entry(PotionRig::kWin).extra = extra;
    fresh.Run([&] { fresh.hubs().common.SaveAll(); });
    fresh.Restart();
    fresh.Launch();
    fresh.Enter(PotionRig::kGame);
    EXPECT_EQ(fresh.LogCount("saved state of 'win_mgpotion' refused"), 1);
    // Checked before any click: the start state has already replaced the refused one in the save.
    EXPECT_EQ(fresh.Saved(), start);
    EXPECT_FALSE(fresh.Reachable(View::Item(5)));
    ASSERT_TRUE(fresh.Item(1));
    EXPECT_EQ(fresh.State().cauldron[0], 1.0);
  }
}

}  // namespace
}  // namespace game::level3
