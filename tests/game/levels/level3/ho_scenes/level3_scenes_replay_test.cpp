// Chapter 3's three scenes replayed through the real mystery room: no
// dialogue, no completion dialog and no reward, counted once, and back in
// the mystery room.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/levels/level3/level3_scene_replays.h"
#include "game/levels/level3/level3_table.h"
#include "support/scenes/replay_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::PlayTheFirstVictim;
using testing_support::PlayTheImmersion;
using testing_support::PlayThePlunderersStory;
using testing_support::ReplayRig;

// One replay: the scene, the gate whose popup must read "mysteryroom", the reward that must stay
// out of the log, and the function that plays the scene through. The loop gives each row a new
// rig, so the count of one and the log checks cover that row alone.
struct ReplayCase {
  const char* scene;
  const char* exit_gate;
  const char* reward;
  std::function<void(ReplayRig&)> play;
};

TEST(Level3ScenesReplayTest, EachSceneReplaysWithoutDialogueDialogOrRewardAndCountsOnce) {
  const ReplayCase cases[] = {
      {"ho_hoplunderersstory", "grm_hoplunderersstory_castlewall", "inv_bronzeknob",
       PlayThePlunderersStory},
      {"ho_firstvictim", "grm_firstvictim_mediumsroom3", "inv_rheasball", PlayTheFirstVictim},
      {"ho_hoimmersion", "grm_hoimmersion_tower", "inv_handbones3", PlayTheImmersion},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.scene);
    ReplayRig rig(Level3Spec());
    rig.Open();
    // A failed ASSERT leaves the whole test, so the rows after this one do not run; the trace
    // names the scene it stopped at.
    ASSERT_TRUE(rig.Play("ho", c.scene));
    EXPECT_EQ(rig.GatePopup(c.exit_gate), "mysteryroom");
    EXPECT_TRUE(rig.menu().rig().InputFree());
    c.play(rig);
    rig.Wait(4.0);
    EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
    // Dropping the first three characters swaps "ho_" for "win_": "ho_firstvictim" gives
    // "win_firstvictim", whose done must still be 0 after the replay.
    const std::string win = "win_" + std::string(c.scene).substr(3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_ho_impl", Num::visible), 0.0);
    EXPECT_EQ(rig.menu().rig().scene().GetNum("obj_int_dialog_character_input", Num::input, 0.0),
              0.0);
    EXPECT_EQ(rig.menu().rig().LogCount(c.reward), 0);
    EXPECT_EQ(rig.Secret(), Value(1));
    EXPECT_FALSE(rig.IsDone("dlg_neil1"));
    EXPECT_FALSE(rig.IsDone("opn_hoimmersion"));
  }
}

}  // namespace
}  // namespace game::level3
