// The book of knowledge replayed through the real mystery room: every page
// turned and emptied, and the last find ends the run with no dialog and no
// reward, back in the room and counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;

TEST(BookOfKnowledgeReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hoknowledge"));
  EXPECT_EQ(rig.GatePopup("grm_hoknowledge_hideout"), "mysteryroom");
  for (int page = 1; page <= kBookPages; ++page) {
    if (page > 1) {
      ASSERT_TRUE(rig.Click(KnowledgePages::Arrow(KnowledgePages::kNext))) << page;
      rig.Wait(0.8);
    }
    for (const std::string& name : PageObjects(page)) {
      ASSERT_TRUE(rig.Click(HoHoknowledge::Object(name))) << name;
      rig.Wait(0.1);
    }
  }
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_hoknowledge").done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", Num::visible), 0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_materializationcloak"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::levelext
