// The bonus chapter's five scenes replayed through the real mystery room:
// each exit turns to the room, and the last find ends the run with no
// dialog and no reward, back in the room and counted once. The death
// funnel's replay starts past its carpet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/levels/levelext/ho_hodeathfunnel/hodeathfunnel.h"
#include "game/levels/levelext/levelext_scene_replays.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing_support::ReplayRig;

struct SceneReplay {
  std::string scene;
  std::string exit;
  std::string win;
  std::string reward;
  std::function<void(ReplayRig&)> play;
  // What the replay shows before the first find.
  std::function<void(ReplayRig&)> at_start = {};
};

void ExpectPastTheCarpet(ReplayRig& rig) {
  using Funnel = HoHodeathfunnel;
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_FALSE(scene.Exists(FunnelStages::kCover));
  EXPECT_DOUBLE_EQ(scene.GetNum(Funnel::Line(4), Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(scene.GetNum(Funnel::Line(7), Num::alp), Funnel::kDimmed);
}

std::vector<SceneReplay> Replays() {
  using namespace testing_support;
  return {{"ho_hovillagehistory", "grm_hovillagehistory_castlevillage", "win_hovillagehistory",
           "inv_grandmacoin1", PlayTheVillageHistory},
          {"ho_hohappened", "grm_hohappened_privateroom", "win_hohappened", "inv_amuletfeather",
           PlayWhatHappened},
          {"ho_hosearch", "grm_hosearch_stashofancestors", "win_hosearch", "inv_unlockingspell",
           PlayTheKeyOfFinds},
          {"ho_hodeathfunnel", "grm_hodeathfunnel_timelessness", "win_hodeathfunnel",
           "inv_diamondpendant", PlayTheDeathFunnel, ExpectPastTheCarpet},
          {"ho_hoknowledge", "grm_hoknowledge_hideout", "win_hoknowledge",
           "inv_materializationcloak", PlayTheBookOfKnowledge}};
}

class LevelextSceneReplayTest : public ::testing::TestWithParam<SceneReplay> {};

TEST_P(LevelextSceneReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  const SceneReplay& c = GetParam();
  ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", c.scene));
  EXPECT_EQ(rig.GatePopup(c.exit), "mysteryroom");
  if (c.at_start) c.at_start(rig);
  c.play(rig);
  if (HasFatalFailure()) return;
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry(c.win).done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", Num::visible), 0.0);
  EXPECT_EQ(rig.menu().rig().LogCount(c.reward), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelextSceneReplayTest, ::testing::ValuesIn(Replays()),
                         [](const ::testing::TestParamInfo<SceneReplay>& info) {
                           return info.param.scene;
                         });

}  // namespace
}  // namespace game::levelext
