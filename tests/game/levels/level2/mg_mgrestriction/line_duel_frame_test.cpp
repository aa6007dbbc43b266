// The line duel's scene frame: Theresa's entrance on the first visit, the
// board as it was left on a later one, the win with Theresa's talk, the
// sign plate and the key task, the talk taken up again after the game was
// left, and the map button greyed and deaf while the duel is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::LineDuelRig;
using testing_support::SavedDuel;
using testing_support::StartBoard;
using Model = RestrictionModel;

constexpr const char* kTheresa = RestrictionView::kTheresa;
constexpr const char* kMap = RestrictionFrame::kMapButton;

class LineDuelFrameTest : public ::testing::Test {
 protected:
  // Black-bar texts as they are asked for.
  void SpyTexts() {
    rig.hubs().common_impl.ShowBbt = [this](const std::string& text, const BbtOptions&) {
      texts.push_back(text);
    };
  }
  void WinBySkip() {
    ASSERT_TRUE(rig.PressSkip());
    rig.Wait(2.5);
    ASSERT_TRUE(rig.IsDone("win_mgrestriction"));
  }

  LineDuelRig rig;
  std::vector<std::string> texts;
};

TEST_F(LineDuelFrameTest, TheFirstVisitStagesTheresasEntranceUnderTheLock) {
  rig.BeginSeeded(1);
  rig.GotoRoom(LineDuelRig::kGame);
  rig.Wait(0.75);  // the room is on screen at 0.5 s: Theresa fades in
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);
  EXPECT_GT(rig.Alpha(kTheresa), 0.0);
  EXPECT_LT(rig.Alpha(kTheresa), 1.0);
  EXPECT_EQ(rig.Alpha(Model::root), 0.0);
  rig.Wait(0.75);  // 1.5 s: her attack plays
  EXPECT_EQ(rig.Tag(kTheresa), "teresa_attack");
  EXPECT_FALSE(rig.InputFree());
  EXPECT_FALSE(rig.SkipShown());
  rig.Wait(0.75);  // 2.25 s: the board fades in
  EXPECT_GT(rig.Alpha(Model::root), 0.0);
  EXPECT_LT(rig.Alpha(Model::root), 1.0);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_FALSE(rig.IsDone("opn_mgrestriction"));
  rig.Wait(0.5);  // 2.75 s: the duel is open
  EXPECT_TRUE(rig.IsDone("opn_mgrestriction"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.Alpha(Model::root), 1.0);
  EXPECT_EQ(rig.Tag(kTheresa), "teresa_static");
  EXPECT_EQ(rig.LogWith("mg_mgrestriction"), std::vector<std::string>{});
}

TEST_F(LineDuelFrameTest, ALaterVisitShowsTheBoardAsTheLastTurnLeftIt) {
  rig.BeginSeeded(11);
  rig.Open();
  rig.Line({{8, 2}, {8, 3}, {8, 4}});
  rig.Wait(2.0);
  const Value left = rig.Saved();
  rig.Leave(LineDuelRig::kExit);
  EXPECT_EQ(rig.Room(), "rm_forest2");
  rig.Enter(LineDuelRig::kGame);
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 1);
  EXPECT_EQ(rig.Alpha(Model::root), 1.0);
  EXPECT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.Working(), left);
  for (int c = 1; c <= Model::M; ++c)
    EXPECT_EQ(rig.ChipAlpha(8, c, rig.Duel().At(8, c)), 1.0) << c;
}

TEST_F(LineDuelFrameTest, TheWinLeadsThroughTheresasTalkToTheSignPlateAndTheForest) {
  rig.BeginSeeded(4);
  rig.Open();
  SpyTexts();
  WinBySkip();
  EXPECT_EQ(rig.Num(Model::root, Num::active), 0.0);
  EXPECT_EQ(rig.Alpha(kTheresa), 0.0);
  EXPECT_EQ(rig.Sounds("audio/aud_win_mg"), 1);
  EXPECT_FALSE(rig.SkipShown());
  EXPECT_EQ(rig.Num(RestrictionFrame::kTalkZone, Num::active), 1.0);
  EXPECT_EQ(rig.Room(), LineDuelRig::kGame);
  rig.Talk(2);
  EXPECT_FALSE(rig.IsDone("dlg_theresa1"));
  EXPECT_EQ(rig.Sounds("aud_give_us"), 1);
  EXPECT_EQ(rig.scene().ParentName(RestrictionFrame::kSmoke1), RestrictionFrame::kGetFigure);
  rig.Talk(1);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("dlg_theresa1"));
  EXPECT_TRUE(rig.IsDone("get_signplate"));
  EXPECT_FALSE(rig.Exists(RestrictionFrame::kTalkZone));
  EXPECT_TRUE(rig.HasItem("inv_signplate"));
  EXPECT_EQ(rig.Sounds("audio/aud_get_inv_sfx"), 1);
  EXPECT_EQ(rig.Room(), "rm_forest2");
  EXPECT_EQ(rig.world().record().task_current, "task2_9");
  EXPECT_EQ(texts, std::vector<std::string>{RestrictionFrame::kAfterTalk});
}

TEST_F(LineDuelFrameTest, LeavingTheGameDuringTheTalkStartsItAgainOnEntering) {
  rig.BeginSeeded(4);
  rig.Open();
  WinBySkip();
  rig.Talk(1);
  rig.Reload();
  rig.Enter(LineDuelRig::kGame);
  EXPECT_EQ(rig.Num(Model::root, Num::active), 0.0);
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 0);
  EXPECT_EQ(rig.Num(RestrictionFrame::kTalkZone, Num::active), 1.0);
  rig.Talk(3);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("dlg_theresa1"));
  EXPECT_TRUE(rig.HasItem("inv_signplate"));
  EXPECT_EQ(rig.Room(), "rm_forest2");
}

TEST_F(LineDuelFrameTest, TheMapButtonIsGreyAndDeafWhileTheDuelIsOpen) {
  rig.BeginSeeded(1);
  ASSERT_TRUE(rig.Exists(kMap));
  rig.Open();
  EXPECT_EQ(rig.Num(kMap, Num::input), 0.0);
  EXPECT_EQ(rig.Num(kMap, Num::color_g), 0.5);
  EXPECT_FALSE(rig.Reachable(kMap));
  rig.Leave(LineDuelRig::kExit);
  EXPECT_EQ(rig.Num(kMap, Num::input), 1.0);
  EXPECT_EQ(rig.Num(kMap, Num::color_g), 1.0);
}

}  // namespace
}  // namespace game::level2
