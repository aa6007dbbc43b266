// The apprentice game played by injected drags over the real scene data:
// three stages with the pharmacist's words between them to the way back
// into the pharmacy, the HUD while it is unsolved, the drops of stage 1 at
// the radius's edge, the picture held in its ranges, the hover, a skip in
// each stage, and input that must count for nothing.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level2/mg_mgpharmacistapprentice/apprentice_rig.h"
#include "game/shared/hubs.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Vec2;
using testing_support::ApprenticeRig;

constexpr const char* kGame = ApprenticeRig::kGame;
// Bound, not copied: the rig's names are set up at the start in no set order.
const std::string& kWin = ApprenticeRig::kWin;

// The cards by their input objects' x on screen.
std::vector<int> LeftToRight(ApprenticeRig& rig) {
  std::vector<std::pair<double, int>> at;
  for (int k = 1; k <= 5; ++k) at.push_back({rig.Num(rig.InputOf(k), Num::pos_x), k});
  std::sort(at.begin(), at.end());
  std::vector<int> out;
  for (const auto& [x, k] : at) out.push_back(k);
  return out;
}

class ApprenticePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Begin();
    rig.Enter(kGame);
  }
  void ExpectStageOnScreen(int stage) {
    EXPECT_EQ(rig.Stage(), stage);
    for (int s = 1; s <= kApprenticeStages; ++s) {
      EXPECT_EQ(rig.Alpha(ApprenticeGroup(s)), s == stage ? 1.0 : 0.0) << s;
      const ApprenticeStageRow& row = *ApprenticeStage(s);
      EXPECT_EQ(rig.Input(ApprenticeInput(row, 1)), s == stage) << s;
    }
  }

  ApprenticeRig rig;
};

TEST_F(ApprenticePlayTest, ThreeStagesByDragsWithThePharmacistsWordsLeadBackToThePharmacy) {
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_TRUE(rig.PanelShown());
  ExpectStageOnScreen(1);
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    rig.SolveStage();
    EXPECT_TRUE(rig.Model().Solved());
    rig.Wait(2.5);
    const std::string portrait =
        "dlg_mgpharmacistapprentice_pharmacist" + std::to_string(stage + 2);
    EXPECT_EQ(rig.scene().ParentName(portrait), "int_dialog_character_impl");
    EXPECT_EQ(rig.Alpha(ApprenticeView::kBack), 0.0);
    EXPECT_EQ(rig.Room(), kGame);
    EXPECT_FALSE(rig.IsDone(kWin));
    rig.Talk(1);
    if (stage < 3) {
      ExpectStageOnScreen(stage + 1);
      EXPECT_TRUE(rig.InputFree());
      EXPECT_EQ(rig.Alpha(ApprenticeView::kBack), 1.0);
      EXPECT_TRUE(rig.PanelShown());
    }
  }
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(rig.Room(), "rm_pharmacy");
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  for (int n : {3, 4, 5})
    EXPECT_EQ(rig.Sounds("play voice audio/level2/aud_pharmacist" + std::to_string(n) + "_1_voc"),
              1)
        << n;
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 3);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.PanelShown());
  EXPECT_EQ(rig.LogCount("mg_mgpharmacistapprentice:"), 0);
  EXPECT_EQ(rig.LogCount("not played"), 0);
}

TEST_F(ApprenticePlayTest, StageOneDropsSwapWithinTheRadiusAndAreSavedSorted) {
  rig.DropAt(5, {600, ApprenticeRig::kCardY});
  EXPECT_EQ(rig.Slot(5).x, 561);
  EXPECT_EQ(rig.Slot(1).x, 757);
  EXPECT_EQ(rig.Num(rig.InputOf(1), Num::pos_x), 757);
  EXPECT_EQ(rig.Num(rig.PictureOf(1), Num::pos_x), 757);
  EXPECT_EQ(rig.Num(rig.InputOf(5), Num::pos_y), ApprenticeRig::kCardY);
  EXPECT_EQ(LeftToRight(rig), (std::vector<int>{5, 3, 1, 4, 2}));
  EXPECT_EQ(rig.Saved()["stage"], 1);
  EXPECT_EQ(rig.Saved()["mg_tbl"][0]["obj"], "obj_mgpharmacistapprentice_card5");
  EXPECT_EQ(rig.Saved()["mg_tbl"][2]["pos"], 757);
  // 45 from the card on 757 is no match; 44 is.
  rig.DropAt(3, {712, 300});
  EXPECT_EQ(rig.Slot(3).x, 659);
  EXPECT_EQ(rig.Num(rig.PictureOf(3), Num::pos_x), 659);
  rig.DropAt(3, {713, 300});
  EXPECT_EQ(rig.Slot(3).x, 757);
  EXPECT_EQ(rig.Slot(1).x, 659);
  EXPECT_EQ(rig.Sounds("aud_drop_part"), 3);
  EXPECT_EQ(rig.Sounds("aud_drag_part"), 3);
}

TEST_F(ApprenticePlayTest, TheHeldPictureFollowsThePointerInsideTheStageRanges) {
  rig.HoldAt(4, {1100, 100});
  EXPECT_EQ(rig.Num(rig.PictureOf(4), Num::pos_x), 953);
  EXPECT_EQ(rig.Num(rig.PictureOf(4), Num::pos_y), ApprenticeRig::kCardY);
  rig.platform().input().MouseMove({400, 700});
  EXPECT_EQ(rig.Num(rig.PictureOf(4), Num::pos_x), 561);
  rig.Release({400, 700});
  EXPECT_EQ(rig.Slot(4).x, 561);
  EXPECT_EQ(rig.Num(rig.InputOf(4), Num::pos_y), ApprenticeRig::kCardY);
  rig.SolveStage();
  rig.ThroughWords();
  ASSERT_EQ(rig.Stage(), 2);
  rig.HoldAt(2, {1100, 50});
  EXPECT_EQ(rig.Num(rig.PictureOf(2), Num::pos_x), 963);
  EXPECT_EQ(rig.Num(rig.PictureOf(2), Num::pos_y), 160);
  // The input object stays behind the picture; a drop at (933, 176) is
  // within 69 of the slot (864, 245) in both coordinates.
  rig.Release({933, 176});
  EXPECT_EQ(rig.Slot(2).x, 864);
  EXPECT_EQ(rig.Slot(2).y, 245);
  EXPECT_EQ(rig.Slot(1).x, 653);
  rig.DropAt(2, {781 + 70, 500});
  EXPECT_EQ(rig.Slot(2).x, 864);
}

TEST_F(ApprenticePlayTest, HoverRaisesThePictureAndFadesItsHighlight) {
  const Vec2 card = rig.Centre(rig.InputOf(3));
  rig.platform().input().MouseMove(card);
  rig.Wait(0.3);
  const ApprenticeStageRow& row = rig.Row();
  EXPECT_EQ(rig.Alpha(ApprenticeHighlight(row, 3)), 1.0);
  EXPECT_EQ(rig.Num(rig.PictureOf(3), Num::pos_z), 1.0);
  EXPECT_EQ(rig.Num(rig.PictureOf(1), Num::pos_z), 0.0);
  EXPECT_EQ(rig.Sounds("aud_move_cursor"), 1);
  rig.platform().input().MouseMove(rig.Centre(rig.InputOf(5)));
  rig.Wait(0.3);
  EXPECT_EQ(rig.Alpha(ApprenticeHighlight(row, 3)), 0.0);
  EXPECT_EQ(rig.Alpha(ApprenticeHighlight(row, 5)), 1.0);
  EXPECT_EQ(rig.Num(rig.PictureOf(5), Num::pos_z), 1.0);
  EXPECT_EQ(rig.Num(rig.PictureOf(3), Num::pos_z), 0.0);
  rig.platform().input().MouseMove({100, 100});
  rig.Wait(0.3);
  EXPECT_EQ(rig.Alpha(ApprenticeHighlight(row, 5)), 0.0);
  EXPECT_EQ(rig.Sounds("aud_move_cursor"), 2);
}

TEST_F(ApprenticePlayTest, ADropOnNoSlotPutsThePictureBackWithoutALock) {
  rig.DragTo(rig.InputOf(2), rig.OnScreen({900, 300}));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Num(rig.PictureOf(2), Num::pos_x), 953);
  EXPECT_EQ(rig.Saved()["mg_tbl"][4]["obj"], "obj_mgpharmacistapprentice_card2");
  EXPECT_EQ(rig.Saved()["mg_tbl"][4]["pos"], 953);
  rig.Wait(0.5);
  // Onto its own slot: it stays, and the glide holds the lock.
  rig.DragTo(rig.InputOf(2), rig.OnScreen({950, 300}));
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(0.3);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Slot(2).x, 953);
  // Pieces of the hidden stages take no input.
  EXPECT_FALSE(rig.Reachable(ApprenticeInput(*ApprenticeStage(3), 5)));
}

TEST_F(ApprenticePlayTest, SkipSolvesTheStageOnScreenAndItsChangeFollows) {
  rig.DropAt(5, {600, ApprenticeRig::kCardY});
  const platform::Value before = rig.Saved();
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(2.3);
  EXPECT_EQ(LeftToRight(rig), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(rig.Num(rig.PictureOf(1), Num::pos_x), 953);
  EXPECT_EQ(rig.Saved(), before);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 0);
  // The change: 2.35 s after the press, its 1 s wait, then the fade-out.
  rig.Wait(1.1);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 1);
  EXPECT_EQ(rig.Saved()["stage"], 2);
  rig.Wait(1.5);
  rig.Talk(1);
  ExpectStageOnScreen(2);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(2.2);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 1);
  EXPECT_EQ(rig.Slot(3).y, 245);
  rig.Wait(1.1);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 2);
  rig.Wait(1.5);
  rig.Talk(1);
  ExpectStageOnScreen(3);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(2.7);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 2);
  EXPECT_EQ(rig.Saved()["stage"], 3);
  rig.Wait(1.1);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 3);
  rig.Wait(1.5);
  EXPECT_FALSE(rig.IsDone(kWin));
  rig.Talk(1);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(rig.Room(), "rm_pharmacy");
}

// The skip and reset buttons reach the game by its operations: during a
// stage change, in its wait or while the pharmacist speaks, they must start
// no second change and show no stage 1.
TEST_F(ApprenticePlayTest, SkipAndResetDuringAStageChangeAreIgnored) {
  auto press_both = [&] {
    rig.Run([&] {
      rig.Game()->Skip(kWin);
      rig.Game()->Reset(kWin);
    });
  };
  rig.SolveStage();
  press_both();
  rig.Wait(2.5);
  press_both();
  EXPECT_EQ(rig.LogCount("skip during a stage change is ignored"), 2);
  EXPECT_EQ(rig.LogCount("reset during a stage change is ignored"), 2);
  EXPECT_EQ(rig.Saved()["stage"], 2);
  EXPECT_EQ(rig.Alpha(ApprenticeGroup(1)), 0.0);
  rig.Talk(1);
  ExpectStageOnScreen(2);
  EXPECT_EQ(rig.Sounds("aud_pic_destroy"), 1);
  EXPECT_EQ(rig.Sounds("play voice audio/level2/aud_pharmacist3_1_voc"), 1);
  // Also while a skip's glides run, under the lock.
  ASSERT_TRUE(rig.PressSkip());
  press_both();
  EXPECT_EQ(rig.LogCount("skip during the skip of a stage is ignored"), 1);
  EXPECT_EQ(rig.LogCount("reset during the skip of a stage is ignored"), 1);
  rig.Wait(6.0);
  rig.Talk(1);
  ExpectStageOnScreen(3);
  // Once the change is over, reset works again.
  rig.Run([&] { rig.Game()->Reset(kWin); });
  EXPECT_EQ(rig.Stage(), 1);
  ExpectStageOnScreen(1);
}

}  // namespace
}  // namespace game::level2
