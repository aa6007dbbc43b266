// The sphere game played by injected clicks over the real scene data, on
// the injected clock: five stages to the destroy video and back to the
// astral ground, a landing and its restart, turns that count for nothing,
// skip and reset through the HUD buttons (a reset before the first throw
// keeps one throw), leaving mid-flight, a reload in stage 3, the solved
// look and damaged saved stages.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgrobertssphere/sphere_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::SphereRig;
using Model = SphereModel;
using View = SphereView;

// Injected clicks and a stepped clock take the sphere game through clearing, landing, reset, skip,
// leaving and reloading. The tests wait for a sphere in flight with input free, turn symbols
// through the rig, then compare the model's stage with what is on screen, the sounds played and
// the saved progress. A flight lasts about ten seconds, so the waits are chosen to end before or
// after a landing. Tests of saved states write the progress entry first, save it, then restart and
// launch so that the game reads it back.
constexpr const char* kMapButton = "obj_int_button_map_impl";

TEST(SpherePlayTest, FiveClearedStagesPlayTheVideoAndLeadBackToTheAstralGround) {
  SphereRig rig;
  rig.BeginInGame();
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_use_defencedestroyer"), 1);
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.Num(kMapButton, Num::input), 0.0);
  EXPECT_EQ(rig.Num(kMapButton, Num::color_r), 0.5);
  EXPECT_EQ(rig.Shown(), Model::StartPositions(1));
  // The picture's name holds the stage first and the symbol second: 1_3 is symbol 3 in stage 1.
  EXPECT_EQ(rig.Picture(3), "assets/levels/levelext/mg_mgrobertssphere/layers/1_3");
  EXPECT_EQ(rig.Bar(), 0.0);
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(rig.WaitForSphere());
    ASSERT_EQ(rig.GameModel().Stage(), stage);
    EXPECT_EQ(rig.Shown(), Model::StartPositions(stage));
    // Each cleared stage adds 0.57 to the bar's scale: 0 in stage 1, 1.14 in stage 3, 2.28 in
    // stage 5.
    EXPECT_NEAR(rig.Bar(), (stage - 1) * 0.57, 1e-9);
    ASSERT_TRUE(rig.ClearStage());
    // A symbol of the sphere locks once it is upright, so its control must no longer take a click.
    for (int symbol : Model::SphereSymbols(stage))
      EXPECT_FALSE(rig.Reachable(View::Rotate(symbol))) << symbol;
    if (stage < 5) {
      // The next stage is saved soon after the clearing, before the next sphere has to fly. The
      // fifth stage has no successor, so it leaves the loop at once and is checked below.
      rig.Wait(1.1);
      EXPECT_EQ(rig.SavedStage(), stage + 1);
      EXPECT_FALSE(rig.Exists(View::SphereSymbols(stage)));
    }
  }
  // No time has passed since the last turn here: the input is already held for the ending.
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(1.0);
  EXPECT_NEAR(rig.Bar(), 2.85, 1e-9);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_sphere_destroy"), 1);
  EXPECT_FALSE(rig.Exists(View::kSphereAnim));
  // The destroy video plays by the video player, not as an animation.
  EXPECT_EQ(rig.LogCount("has no animation function"), 0);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(SphereRig::kWin));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), SphereRig::kRoom);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  // One throw for each stage: a sphere that had landed on the way would have added a sixth.
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 5);
  EXPECT_EQ(rig.Num(kMapButton, Num::input), 1.0);
  EXPECT_EQ(rig.Num(kMapButton, Num::color_r), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

TEST(SpherePlayTest, ALandingRestartsTheStageAndATurnEndingAfterItCountsForNothing) {
  SphereRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_TRUE(rig.Turn(2));
  EXPECT_FALSE(rig.Reachable(View::Rotate(2)));
  // Symbol 5 is not on the sphere: it turns round freely.
  ASSERT_TRUE(rig.Turn(5, 4));
  EXPECT_TRUE(rig.Reachable(View::Rotate(5)));
  // Five turns have used 0.75 seconds, so this wait of 9.1 brings the flight to about 9.85. The
  // click on symbol 4 then starts just before the landing, and the 0.2 seconds after it carry the
  // clock past ten.
  rig.Wait(10.0 - 5 * SphereRig::kTurnWait - 0.15);
  ASSERT_TRUE(rig.Click(View::Rotate(4)));
  rig.Wait(0.2);
  // The sphere landed during the turn: symbol 4 is not counted, the lock stays.
  EXPECT_FALSE(rig.GameModel().InFlight());
  EXPECT_EQ(rig.Sounds(SphereRig::kEffectSound), 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_FALSE(rig.InputFree());
  ASSERT_TRUE(rig.WaitForSphere());
  EXPECT_EQ(rig.GameModel().Stage(), 1);
  EXPECT_EQ(rig.Shown(), Model::StartPositions(1));
  // The restart gives up the lock on symbol 2 together with its position.
  EXPECT_TRUE(rig.Reachable(View::Rotate(2)));
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 2);
  // The replayed stage must still be winnable; the interrupted turn of symbol 4 may not upset its
  // count.
  ASSERT_TRUE(rig.ClearStage());
  rig.Wait(4.0);
  EXPECT_EQ(rig.GameModel().Stage(), 2);
}

// The room is entered step by step here, because the reset has to fall between the end of the
// opening and the first throw. The later reset comes while a sphere is flying.
TEST(SpherePlayTest, AResetBeforeTheFirstThrowKeepsOneThrowAndAResetInFlightRestartsTheStage) {
  SphereRig rig;
  rig.Begin();
  rig.Enter(SphereRig::kRoom);
  rig.GotoRoom(SphereRig::kGame);
  // The wand's first use has ended; the first throw still waits.
  for (int k = 0; k < 100 && !(rig.InputFree() && rig.Exists(SphereRig::kStartTimer)); ++k)
    rig.Wait(0.05);
  // The loop above also ends after its 100 steps, about five seconds, so the timer is checked
  // again before the test relies on it.
  ASSERT_TRUE(rig.Exists(SphereRig::kStartTimer));
  ASSERT_EQ(rig.Sounds(SphereRig::kThrowSound), 0);
  rig.Run([&] { rig.Game()->Reset(SphereRig::kWin); });
  rig.Wait(6.0);
  // A start timer left running beside a new one would throw twice and make this count 2.
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 1);
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_TRUE(rig.Turn(4, 2));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.2);
  EXPECT_FALSE(rig.GameModel().InFlight());
  EXPECT_EQ(rig.Sounds(SphereRig::kEffectSound), 1);
  ASSERT_TRUE(rig.WaitForSphere());
  EXPECT_EQ(rig.Shown(), Model::StartPositions(1));
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 2);
  // No second landing from the sphere the reset destroyed.
  rig.Wait(9.0);
  // The new sphere has flown only about nine seconds, so its own landing cannot raise the count
  // yet. The one sound is that of the reset.
  EXPECT_EQ(rig.Sounds(SphereRig::kEffectSound), 1);
}

TEST(SpherePlayTest, SkipInFlightEndsTheSphereAndWins) {
  SphereRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.1);
  // A skipped sphere ends with the same sound as a landing or a reset, and the destroy video's
  // sound starts along with it.
  EXPECT_EQ(rig.Sounds(SphereRig::kEffectSound), 1);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_sphere_destroy"), 1);
  rig.Wait(6.5);
  EXPECT_TRUE(rig.IsDone(SphereRig::kWin));
  EXPECT_EQ(rig.Room(), SphereRig::kRoom);
  EXPECT_TRUE(rig.Entry(SphereRig::kWin).skip_clk);
}

TEST(SpherePlayTest, LeavingInFlightLandsNothingAndTheReturnThrowsAfresh) {
  SphereRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_TRUE(rig.ClearStage());
  rig.Wait(4.0);
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_EQ(rig.GameModel().Stage(), 2);
  ASSERT_TRUE(rig.Turn(1));
  rig.Leave(SphereRig::kExit);
  EXPECT_EQ(rig.Num(kMapButton, Num::input), 1.0);
  EXPECT_FALSE(rig.Exists(View::Back(1)));
  // Twelve seconds outlast a whole flight, so a landing still pending from the room left behind
  // would be heard here.
  rig.Wait(12.0);
  EXPECT_EQ(rig.Sounds(SphereRig::kEffectSound), 0);
  rig.Enter(SphereRig::kGame);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_use_defencedestroyer"), 1);
  // The turn of symbol 1 made before leaving is lost, while the stage reached is kept.
  EXPECT_EQ(rig.Shown(), Model::StartPositions(2));
  EXPECT_TRUE(rig.WaitForSphere());
  EXPECT_EQ(rig.GameModel().Stage(), 2);
  // The throws are stage 1, stage 2 and stage 2 again after the return.
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 3);
}

TEST(SpherePlayTest, AReloadInStageThreeShowsItsPicturesPositionsAndBar) {
  SphereRig rig;
  rig.Begin();
  // With the game marked as started, the entry does not play the wand's first use again, as the
  // sound count below confirms.
  rig.Entry(SphereRig::kWin).start = 1;
  rig.Entry(SphereRig::kWin).extra = Value{{"stage", 3}};
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Restart();
  rig.Launch();
  rig.Enter(SphereRig::kGame);
  // The positions are written out rather than taken from the model, so a change to the stage's
  // table shows up here.
  EXPECT_EQ(rig.Shown(), (Model::Positions{2, 3, 2, 4, 1}));
  EXPECT_NEAR(rig.Bar(), 1.14, 1e-9);
  EXPECT_EQ(rig.Picture(1), "assets/levels/levelext/mg_mgrobertssphere/layers/3_1");
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_use_defencedestroyer"), 0);
  EXPECT_EQ(rig.LogCount("saved state of"), 0);
  ASSERT_TRUE(rig.WaitForSphere());
  EXPECT_EQ(rig.GameModel().Stage(), 3);
}

TEST(SpherePlayTest, ASolvedGameAfterAReloadShowsItsFullBarAndThrowsNothing) {
  SphereRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.WaitForSphere());
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(9.0);
  ASSERT_EQ(rig.Room(), SphereRig::kRoom);
  rig.Reload();
  rig.Enter(SphereRig::kGame);
  EXPECT_NEAR(rig.Bar(), 2.85, 1e-9);
  EXPECT_FALSE(rig.SkipShown());
  rig.Wait(5.0);
  // The count starts anew with the reload, since a sphere was thrown before it.
  EXPECT_EQ(rig.Sounds(SphereRig::kThrowSound), 0);
}

// The three values are a stage below the first, one above the fifth, and a number saved as text.
// All are refused with a log line, and the game stays playable.
TEST(SphereDamagedStateTest, DamagedSavedStagesStartFromStageOne) {
  for (const Value& extra : {Value{{"stage", 0}}, Value{{"stage", 9}}, Value{{"stage", "2"}}}) {
    SCOPED_TRACE(extra.dump());
    SphereRig rig;
    rig.Begin();
    rig.Entry(SphereRig::kWin).start = 1;
    rig.Entry(SphereRig::kWin).extra = extra;
    rig.Run([&] { rig.hubs().common.SaveAll(); });
    rig.Restart();
    rig.Launch();
    rig.Enter(SphereRig::kGame);
    EXPECT_GE(rig.LogCount("saved state of 'win_mgrobertssphere' refused"), 1);
    EXPECT_EQ(rig.GameModel().Stage(), 1);
    EXPECT_EQ(rig.Shown(), Model::StartPositions(1));
    // The refused stage must also leave the entry. Nothing replaces it, as a stage is written only
    // once one has been cleared.
    EXPECT_FALSE(rig.Entry(SphereRig::kWin).extra.is_object() &&
                 rig.Entry(SphereRig::kWin).extra.contains("stage"));
    EXPECT_TRUE(rig.WaitForSphere());
  }
}

}  // namespace
}  // namespace game::levelext
