// The death funnel on the bonus chapter's scene data: the pupil's clamp and
// its loop ending with the visit, and the carpet's, cap's and lightning's
// stages kept with their lines lit on a second visit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/ho_scenes/levelext_scene_saves.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using Funnel = HoHodeathfunnel;

constexpr const char* kScene = "ho_hodeathfunnel";
constexpr const char* kWin = "win_hodeathfunnel";
constexpr const char* kRoom = "rm_timelessness";

class DeathFunnelTest : public testing::Test {
 protected:
  void EnterTheScene(const std::optional<Value>& found = std::nullopt) {
    rig.NewProfile();
    rig.Save(InTheBonusChapter({.room = kRoom, .win = kWin, .found = found}));
    rig.Launch();
    texts.Watch(rig);
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  double LineAlpha(int n) { return rig.Alpha(Funnel::Line(n)); }
  void LiftTheCarpet() {
    ASSERT_TRUE(rig.Click(FunnelStages::kCover));
    rig.Wait(1.5);
    EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_carpet"));
    ASSERT_TRUE(rig.Click(FunnelStages::kCarpet));
    rig.Wait(0.6);
    EXPECT_FALSE(rig.scene().Exists(FunnelStages::kCover));
  }
  void OpenTheCap() {
    ASSERT_TRUE(rig.Drop(FunnelStages::kKey, FunnelStages::kKeyPlace, 1.0));
    EXPECT_FALSE(rig.scene().Exists(FunnelStages::kKey));
    EXPECT_TRUE(rig.InputFree());
    EXPECT_TRUE(rig.Input(FunnelStages::kLightning));
  }
  void Strike() {
    ASSERT_TRUE(rig.Click(FunnelStages::kLightning));
    rig.Wait(0.45);
    EXPECT_FALSE(rig.scene().Exists(FunnelEye::kTimer)) << "the eye stops at 0.38 s";
    EXPECT_DOUBLE_EQ(rig.Alpha(FunnelEye::kPupil), 0.0);
    EXPECT_FALSE(rig.InputFree());
    rig.Wait(2.0);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_TRUE(rig.Reachable(Funnel::Object(12)));
  }

  LevelextSceneRig rig;
  ShownTexts texts;
};

// The pupil stays inside its box wherever the pointer goes, and the loop
// ends with the visit.
TEST_F(DeathFunnelTest, ThePupilFollowsThePointerInsideItsBoxUntilTheSceneIsLeft) {
  EnterTheScene();
  struct Case {
    double x, y, want_x, want_y;
  };
  const Case cases[] = {{0, 0, 294, 198}, {1000, 700, 322, 202}, {300, 200, 300, 200},
                        {310, 100, 310, 198}, {100, 201, 294, 201}};
  for (const Case& c : cases) {
    rig.platform().input().MouseMove({c.x, c.y});
    rig.Wait(0.8);
    EXPECT_NEAR(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_x), c.want_x, 0.01) << c.x;
    EXPECT_NEAR(rig.scene().GetNum(FunnelEye::kPupil, Num::pos_y), c.want_y, 0.01) << c.y;
  }
  EXPECT_TRUE(rig.scene().Exists(FunnelEye::kTimer));
  rig.GotoRoom(kRoom);
  rig.Wait(1.0);
  EXPECT_FALSE(rig.scene().Exists(FunnelEye::kTimer));
  rig.Enter(kScene);
  rig.Wait(0.6);
  EXPECT_TRUE(rig.scene().Exists(FunnelEye::kTimer));
}

// A second visit in the same run keeps the stages, and the lines of stages
// already open stay lit although their objects are not found.
TEST_F(DeathFunnelTest, ASecondVisitKeepsTheStagesAndTheirLinesLit) {
  EnterTheScene();
  LiftTheCarpet();
  OpenTheCap();
  Strike();
  rig.GotoRoom(kRoom);
  rig.Wait(1.0);
  texts.Clear();
  rig.Enter(kScene);
  EXPECT_FALSE(rig.scene().Exists(FunnelStages::kCover));
  EXPECT_FALSE(rig.scene().Exists(FunnelStages::kLightning));
  EXPECT_DOUBLE_EQ(LineAlpha(4), 1.0);
  EXPECT_DOUBLE_EQ(LineAlpha(12), 1.0);
  EXPECT_DOUBLE_EQ(LineAlpha(7), 0.4);
  EXPECT_TRUE(rig.Reachable(Funnel::Object(4)));
  EXPECT_TRUE(rig.Reachable(Funnel::Object(12)));
  EXPECT_TRUE(texts.Shown("bbt_hodeathfunnel_voice_spirit2")) << "no find yet";
}

}  // namespace
}  // namespace game::levelext
