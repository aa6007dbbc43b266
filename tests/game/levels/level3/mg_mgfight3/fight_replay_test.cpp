// The fight replayed through the real mystery room of the menu world: the
// win goes back to the mystery room without the amulet or the key task,
// counted once.
#include <gtest/gtest.h>

#include "game/levels/level3/level3_table.h"
#include "game/levels/level3/mg_mgfight3/mgfight3.h"
#include "support/scenes/replay_rig.h"

namespace game::level3 {
namespace {

constexpr const char* kGame = "mg_mgfight3";

TEST(FightReplayTest, AWonReplayGivesNoAmuletNorKeyTaskAndCountsOnce) {
  testing_support::ReplayRig rig(Level3Spec());
  rig.Open();
  const std::string task = rig.menu().world().record().task_current;
  ASSERT_TRUE(rig.Play("mg", kGame));
  ASSERT_TRUE(rig.Click(FightView::Ring(2)));
  rig.Wait(0.3);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(8.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_mgfight3").done, 0);
  EXPECT_FALSE(rig.IsDone("get_hostesssamulet"));
  EXPECT_EQ(rig.menu().world().record().task_current, task);
  EXPECT_EQ(rig.Secret(), 1);
}

}  // namespace
}  // namespace game::level3
