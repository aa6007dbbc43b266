// The memory pairs replayed through the real mystery room: no first-visit
// show, no dialog and no reward, counted once, back in the mystery room.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level2/ho_hosubmission/hosubmission.h"
#include "game/levels/level2/level2_table.h"
#include "support/scenes/replay_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;

// A ReplayRig opens the mystery room, plays the memory pairs from it and follows the run back
// there. Progress lives in the "scr" set of the record, apart from the story's "std" set, and
// SavedReplay fills it with a chosen number of pairs. The test plays once from no pairs and once
// from all twelve after a reload, with the secret count carried from the first run into the
// second.
constexpr const char* kReplayScene = "ho_hosubmission";
constexpr const char* kReplayWin = "win_hosubmission";

// Each pair is saved as one row that names its first half's area. The index into kPairTasks is not
// checked, so pairs must stay within its size: 0 and 12 are used here.
ProfileRecord SavedReplay(int pairs) {
  ProfileRecord record;
  record.currentprogress = "scr";
  ProgressEntry& entry = record.progress["scr"].events[kReplayWin];
  entry.start = 1;
  entry.found = Value::array();
  for (int i = 0; i < pairs; ++i)
    entry.found->push_back(
        Value{{"task", kPairTasks[i]}, {"object", CloudHalf{kPairTasks[i], 1}.Area()}});
  return record;
}

TEST(MemoryPairsReplayTest, AReplayNeverShowsTheFirstVisitAndEndsInTheMysteryRoom) {
  testing_support::ReplayRig rig(Level2Spec());
  rig.Save(SavedReplay(0));
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", kReplayScene));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_TRUE(rig.menu().rig().InputFree());
  EXPECT_DOUBLE_EQ(scene.GetNum(CloudHalf{"aaa", 1}.Cloud(), Num::alp), 1.0);
  EXPECT_DOUBLE_EQ(scene.GetNum(CloudHalf{"aaa", 1}.Picture(), Num::alp), 1.0);
  EXPECT_FALSE(rig.IsDone("opn_hosubmission"));

  for (const char* task : kPairTasks)
    for (int j : {1, 2}) {
      ASSERT_TRUE(rig.Click(CloudHalf{task, j}.Area())) << task << j;
      // The wait lets each cloud finish opening before the next click.
      rig.Wait(0.35);
    }
  rig.Wait(1.0);
  ASSERT_TRUE(rig.Click(HoHosubmission::kFinalObject));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Entry(kReplayWin).done, 0);
  EXPECT_EQ(scene.GetNum("obj_int_dialog_ho_impl", Num::visible), 0.0);
  EXPECT_EQ(rig.menu().rig().LogCount("inv_drawncode2"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));

  // Again from twelve pairs after a reload: still counted once.
  rig.menu().rig().Run([&] {
    // The finds go into the live record before the reload, so the second run starts with the final
    // object clickable and needs a single click to end.
    ProgressEntry& entry = rig.Entry(kReplayWin);
    entry.start = 1;
    entry.found = SavedReplay(12).progress["scr"].events[kReplayWin].found;
  });
  rig.Reload();
  ASSERT_TRUE(rig.Play("ho", kReplayScene));
  EXPECT_TRUE(rig.menu().rig().Input(HoHosubmission::kFinalObject));
  ASSERT_TRUE(rig.Click(HoHosubmission::kFinalObject));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::level2
