// The point groups played by held buttons over the real scene data: every
// group brought to the win layout by counted ticks, the win at the release
// and once only, skip and reset through the HUD buttons (the wobble), the
// layouts applied to the real scene data, leaving and reloading with lines
// lit, and damaged saved states.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgagatha/groups_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::GroupsRig;
using Side = GroupSide;
using Model = GroupsModel;

// Each test builds its own GroupsRig, brings the board to a known layout, drives it with held
// buttons or the HUD's skip and reset, and compares the model's rows, the shown scene objects and
// the saved state. Held presses go through Hold, which counts steps from the model and fails the
// test if the count comes out wrong. Groups are numbered from 1 but layouts and saved rows from 0,
// so group g is checked against index g - 1. Glides, wobbles and the win run on game time, so the
// waits between actions are part of each test.
TEST(GroupsContentTest, TheWinLayoutLightsEveryTargetOfTheSceneDataAndTheDefaultFewer) {
  for (const auto& [layout, targets] : {std::pair{Model::kWin, 10}, {Model::kDefault, 0}}) {
    GroupsRig rig;
    rig.EnterSaved(Value{{"state", GroupsRig::Layout(layout)}});
    EXPECT_EQ(rig.LitTargets(), targets);
    EXPECT_EQ(rig.LitLines(), targets == 10 ? 9 : 0);
    // Restored silently, and not won until a release.
    EXPECT_EQ(rig.Sounds("audio/levelext/aud_ball_gleam"), 0);
    rig.Wait(1.0);
    EXPECT_FALSE(rig.IsDone(GroupsRig::kWin));
  }
}

TEST(GroupsPlayTest, HeldButtonsBringTheGroupsHomeAndTheReleaseWinsOnce) {
  GroupsRig rig;
  rig.BeginInGame();
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.LitTargets(), 0);
  // Hold returns true when exactly ten steps were taken, so a press that overruns fails here too.
  ASSERT_TRUE(rig.Hold(2, Side::Right, 10));
  EXPECT_EQ(rig.GameModel().Row(2), (GroupRow{494, 346, 0}));
  EXPECT_EQ(rig.Shown(2), rig.GameModel().Row(2));
  EXPECT_EQ(rig.Saved()["group_params"][1], (Value{494.0, 346.0, 0.0}));
  // The log line gives the rows in group order, so this text also shows that group 1 has not
  // moved.
  EXPECT_EQ(rig.LogCount("mg_mgagatha: state {787, 487, 0}{494, 346, 0}"), 1);
  // The ten steps are undone because HoldToWin's fixed step counts start from the default layout.
  ASSERT_TRUE(rig.Hold(2, Side::Left, 10));
  ASSERT_TRUE(rig.HoldToWin());
  // Every target lit while the button is held: no win before the release.
  EXPECT_EQ(rig.LitTargets(), 10);
  EXPECT_EQ(rig.LitLines(), 9);
  EXPECT_FALSE(rig.IsDone(GroupsRig::kWin));
  // Counted before the release, so that the later comparison sees the openings caused by the win
  // alone.
  const std::size_t opens = rig.journal().With({"rm_brokenastralsquare.Open"}).size();
  // Must name the same group and side as HoldToWin's last hold, which leaves that button pressed.
  rig.Release(5, Side::Turn);
  EXPECT_GE(rig.Sounds("audio/levelext/aud_ball_gleam"), 10);
  EXPECT_GE(rig.Sounds("audio/levelext/aud_connect"), 9);
  // A second winning release within the half second wins no more.
  rig.Wait(0.2);
  // Two steps up and two down put group 5 back on its win row, so the second release again finds a
  // winning board.
  ASSERT_TRUE(rig.Hold(5, Side::Up, 2));
  ASSERT_TRUE(rig.Hold(5, Side::Down, 2));
  rig.Wait(0.4);
  EXPECT_TRUE(rig.IsDone(GroupsRig::kWin));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Room(), GroupsRig::kRoom);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_EQ(rig.journal().With({"rm_brokenastralsquare.Open"}).size(), opens + 1);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.LogCount("mg_mgagatha: set: no object"), 0);
}

TEST(GroupsPlayTest, LeavingAButtonWhileHeldReleasesIt) {
  GroupsRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.Hold(3, Side::Down, 5, true));
  // The pointer leaves with the mouse button still down; at a step a tick, half a second more of
  // holding would carry the row well past its five steps.
  rig.platform().input().MouseMove({5.0, 5.0});
  rig.Wait(0.5);
  EXPECT_EQ(rig.GameModel().Row(3), (GroupRow{572, 169, 0}));
  EXPECT_EQ(rig.Saved()["group_params"][2], (Value{572.0, 169.0, 0.0}));
}

TEST(GroupsPlayTest, SkipGlidesTheGroupsToTheWinLayoutAndWins) {
  GroupsRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.Hold(4, Side::Turn, 40));
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(0.25);
  // The glide is still running after 0.25 s and keeps the input taken.
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(GroupsRig::kGlideWait);
  EXPECT_EQ(rig.LitTargets(), 10);
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(rig.Shown(g), Model::kWin[g - 1]) << g;
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(GroupsRig::kWin));
  EXPECT_EQ(rig.Room(), GroupsRig::kRoom);
}

TEST(GroupsPlayTest, ResetGlidesTheGroupsHomeOrWobblesThemAtTheStart) {
  GroupsRig rig;
  rig.BeginInGame();
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(0.125);
  // The board is already at the default, so reset tilts the groups briefly; the angle is caught
  // mid-wobble and must be back at exactly the default afterwards.
  EXPECT_NEAR(rig.Num(GroupsView::Group(1), Num::ang), 0.03, 0.005);
  rig.Wait(GroupsRig::kGlideWait);
  EXPECT_EQ(rig.Shown(1), Model::kDefault[0]);
  EXPECT_EQ(rig.Saved(), GroupsRig::Layout(Model::kDefault));
  EXPECT_TRUE(rig.InputFree());
  ASSERT_TRUE(rig.Hold(1, Side::Left, 30));
  // Group 1 is both shifted and turned, so the reset has to restore position and angle.
  ASSERT_TRUE(rig.Hold(1, Side::Turn, 30));
  ASSERT_TRUE(rig.PressReset());
  rig.Wait(GroupsRig::kGlideWait);
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(rig.Shown(g), Model::kDefault[g - 1]) << g;
  EXPECT_EQ(rig.Saved(), GroupsRig::Layout(Model::kDefault));
  EXPECT_TRUE(rig.InputFree());
}

TEST(GroupsPlayTest, LeavingKeepsTheBoardAndAReloadRestoresItWithItsLinesLit) {
  GroupsRig rig;
  Model::Layout half = Model::kDefault;
  for (int g : {1, 2, 3}) half[g - 1] = Model::kWin[g - 1];
  rig.EnterSaved(Value{{"state", GroupsRig::Layout(half)}});
  EXPECT_EQ(rig.LitTargets(), 6);
  EXPECT_EQ(rig.LitLines(), 5);
  // Group 5 is outside the lit part, so moving it changes the saved board and leaves the five
  // lines lit.
  ASSERT_TRUE(rig.Hold(5, Side::Down, 4));
  rig.Leave(GroupsRig::kExit);
  rig.Enter(GroupsRig::kGame);
  EXPECT_EQ(rig.GameModel().Row(5), (GroupRow{733, 339, 0}));
  rig.Leave(GroupsRig::kExit);
  rig.Reload();
  rig.Enter(GroupsRig::kGame);
  EXPECT_EQ(rig.Shown(5), (GroupRow{733, 339, 0}));
  EXPECT_EQ(rig.LitLines(), 5);
  EXPECT_EQ(rig.Sounds("audio/levelext/aud_connect"), 0);
}

TEST(GroupsDamagedStateTest, DamagedSavedRowsStartFromTheDefaultAndAreSaved) {
  Value rows = GroupsRig::Layout(Model::kDefault)["group_params"];
  Value outside = rows;
  // One x far outside the board is enough to have all five rows refused.
  outside[0][0] = 2000.0;
  Value short_row = rows;
  short_row[2] = Value::array({1.0, 2.0});
  const Value bad[] = {Value{{"state", 7}}, Value{{"state", {{"group_params", outside}}}},
                       Value{{"state", {{"group_params", short_row}}}},
                       Value{{"state", {{"group_params", "rows"}}}}};
  for (const Value& extra : bad) {
    SCOPED_TRACE(extra.dump());
    GroupsRig rig;
    rig.EnterSaved(extra);
    EXPECT_EQ(rig.LogCount("saved state of 'win_mgagatha' refused"), 1);
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(rig.Shown(g), Model::kDefault[g - 1]);
    // The default replaces the refused state in the profile.
    EXPECT_EQ(rig.Saved(), GroupsRig::Layout(Model::kDefault));
  }
}

}  // namespace
}  // namespace game::levelext
