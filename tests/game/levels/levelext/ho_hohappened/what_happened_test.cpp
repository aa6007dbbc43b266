// What happened on the bonus chapter's scene data: the map button greyed
// and deaf while the scene is open, and given back on leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "game/levels/levelext/ho_scenes/levelext_scene_saves.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using Happened = HoHohappened;

constexpr const char* kScene = "ho_hohappened";
constexpr const char* kWin = "win_hohappened";
constexpr const char* kRoom = "rm_privateroom";
constexpr const char* kMap = ContentActions::kMapButton;

class WhatHappenedTest : public testing::Test {
 protected:
  void EnterTheScene() {
    rig.NewProfile();
    rig.Save(InTheBonusChapter({.room = kRoom, .win = kWin}));
    rig.Launch();
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  const Happened* Scene() { return rig.world().FindAs<Happened>(kScene); }

  LevelextSceneRig rig;
};

// The map button takes no click while the scene is open, and leaving gives
// it back.
TEST_F(WhatHappenedTest, TheMapButtonIsGreyedAndDeafInsideAndBackOnLeaving) {
  EnterTheScene();
  rig.Wait(2.0);
  EXPECT_FALSE(rig.Click(kMap));
  EXPECT_EQ(rig.room().GetCurrent(), kScene);
  ASSERT_TRUE(rig.Click("grm_hohappened_privateroom"));
  rig.Wait(2.0);
  EXPECT_EQ(rig.room().GetCurrent(), kRoom);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 1.0);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::color_g), 1.0);
}

}  // namespace
}  // namespace game::levelext
