// The crypt and the forest under the expedition's "exp" with its stand-in:
// PreOpen hands over to the loader and Open does nothing; the replayed
// events rebuild the finished rooms, the window's exp-only check closes its
// zone, and the signs' fresh entry without a stage is the finished one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/forest_crypt_rig.h"

namespace {

using testing_support::ForestCryptRig;

// As the expedition replays a room: each event done and fired in turn.
void Replay(ForestCryptRig& rig, const std::vector<std::string>& events) {
  for (const std::string& e : events) rig.Fire(e);
  rig.Wait(1.0);
}

TEST(CryptExpeditionTest, TheLoaderReplaysTheRoomAndOpenPlaysNothing) {
  ForestCryptRig rig({.room = "rm_crypt2", .expedition = true});
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_crypt2"));
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 0);
  Replay(rig,
         {"get_ultrasoundwhistle", "use_stainedglasspart66", "get_stoneleg", "get_weakeningspell"});
  // The window's check runs only here, and closes its zone for good.
  EXPECT_FALSE(rig.Exists("gzz_crypt2_stainedglass2"));
  Replay(rig, {"use_keepersmask", "use_keepersdiadem", "use_hintbracelet", "clk_signs"});
  rig.OpenZone("sarcophagus");
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(rig.Alpha("spr_sarcophagus_sign_" + std::to_string(n)), 1.0) << n;
  EXPECT_TRUE(rig.Takes("spr_sarcophagus_stonehand"));
  EXPECT_EQ(rig.LogCount("passes through"), 0);
  EXPECT_EQ(rig.Plays("aud_hide_open_stone"), 0);
}

TEST(CryptExpeditionTest, TheBraceletReplayedWithoutItsStageStartsTheSignsAtZero) {
  ForestCryptRig rig({.room = "rm_crypt2", .expedition = true});
  rig.NewProfile();
  rig.Launch("exp");
  Replay(rig, {"use_hintbracelet"});
  rig.OpenZone("sarcophagus");
  EXPECT_TRUE(rig.Takes("obj_sarcophagus_sign_clk"));
  EXPECT_EQ(rig.Alpha("spr_sarcophagus_sign_3"), 0.0);
  EXPECT_EQ(rig.LogCount("passes through"), 0);
}

TEST(ForestExpeditionTest, OpenSetsNoFirstVisitAndPlaysNoMusic) {
  ForestCryptRig rig({.expedition = true});
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_forest2"));
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 0);
  EXPECT_GE(rig.Plays("aud_forest2_env"), 1);
  Replay(rig, {"use_spade2", "use_soulsummoning", "use_memoryrune", "use_theresasportrait"});
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
  EXPECT_EQ(rig.Plays("aud_memoryrune_light"), 0);
}

}  // namespace
