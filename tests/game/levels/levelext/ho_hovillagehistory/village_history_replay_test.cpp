// The village history replayed through the real mystery room: its exit
// turns to the room, and the second spoon's find ends the run with no
// dialog and no reward, back in the room and counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/ho_hovillagehistory/hovillagehistory.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Value;
using Village = HoHovillagehistory;

TEST(VillageHistoryReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hovillagehistory"));
  EXPECT_EQ(rig.GatePopup("grm_hovillagehistory_castlevillage"), "mysteryroom");
  auto& bar = rig.menu().hubs().interface.BBTShow;
  bar = [](const std::string&, const std::optional<Value>&) {};
  for (int n = 1; n <= Village::kNotes; ++n) {
    ASSERT_TRUE(rig.Click(Village::Note(n))) << n;
    rig.Wait(0.5);
    for (const std::string& task : Village::NoteTasks(n)) {
      ASSERT_TRUE(rig.Click(Village::Object(task))) << task;
      rig.Wait(0.1);
    }
    rig.Wait(2.0);
  }
  ASSERT_TRUE(rig.Click(Village::kSecondObject));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry("win_hovillagehistory").done, 0);
  EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible),
            0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_grandmacoin1"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::levelext
