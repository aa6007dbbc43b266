// The crypt and the forest under the expedition's "exp" with its stand-in:
// PreOpen hands over to the loader and Open does nothing; the replayed
// events rebuild the finished rooms, the window's exp-only check closes its
// zone, and the signs' fresh entry without a stage is the finished one.
// Each room replayed whole shows its finished state, every zone closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_crypt2/crypt2_setup.h"
#include "game/levels/level2/rm_forest2/forest2_setup.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::Crypt2Setup;
using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

// What a finished room shows, object by object.
enum class Looks { Gone, Shown, Hidden };
struct FinishedObject {
  const char* object;
  Looks looks;
};

void ExpectFinished(RoomChapterRig& rig, const std::vector<FinishedObject>& table) {
  for (const FinishedObject& row : table) {
    SCOPED_TRACE(row.object);
    switch (row.looks) {
      case Looks::Gone:
        EXPECT_FALSE(rig.Exists(row.object));
        break;
      case Looks::Shown:
        EXPECT_EQ(rig.Alpha(row.object), 1.0);
        break;
      case Looks::Hidden:
        EXPECT_TRUE(!rig.Exists(row.object) || !rig.Takes(row.object));
        break;
    }
  }
}

// As the expedition replays a room: each event done and fired in turn.
void Replay(RoomChapterRig& rig, const std::vector<std::string>& events) {
  for (const std::string& e : events) rig.Fire(e);
  rig.Wait(1.0);
}

TEST(CryptExpeditionTest, TheLoaderReplaysTheRoomAndOpenPlaysNothing) {
  RoomChapterRig rig{Crypt2Setup()};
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
  RoomChapterRig rig{Crypt2Setup()};
  rig.NewProfile();
  rig.Launch("exp");
  Replay(rig, {"use_hintbracelet"});
  rig.OpenZone("sarcophagus");
  EXPECT_TRUE(rig.Takes("obj_sarcophagus_sign_clk"));
  EXPECT_EQ(rig.Alpha("spr_sarcophagus_sign_3"), 0.0);
  EXPECT_EQ(rig.LogCount("passes through"), 0);
}

TEST(ForestExpeditionTest, OpenSetsNoFirstVisitAndPlaysNoMusic) {
  RoomChapterRig rig{Forest2Setup()};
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

TEST(ForestExpeditionTest, TheRoomReplayedWholeIsFinishedWithEveryZoneClosed) {
  RoomChapterRig rig{Forest2Setup()};
  rig.NewProfile();
  rig.Launch("exp");
  for (const char* gate : {"gzz_forest2_cryptentrance2", "gzz_forest2_summonplatform",
                           "gzz_forest2_graves", "gzz_forest2_houseentrance2"})
    ASSERT_TRUE(rig.Exists(gate)) << gate << " before the replay";
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(rig, {.room = "rm_forest2", .piece = 10}));
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2") << "no way into the duel";
  ExpectFinished(rig, {{"gzz_forest2_cryptentrance2", Looks::Gone},
                       {"gzz_forest2_summonplatform", Looks::Gone},
                       {"gzz_forest2_graves", Looks::Gone},
                       {"gzz_forest2_houseentrance2", Looks::Gone},
                       {"gmg_forest2_mgrestriction", Looks::Hidden},
                       {"spr_forest2_summonplatform_moss", Looks::Gone},
                       {"spr_forest2_cryptentrance2_staff2", Looks::Shown},
                       {"spr_forest2_graves_signplate", Looks::Shown},
                       {"spr_forest2_houseentrance2_ropeladder", Looks::Shown}});
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_memoryrune_light"), 0) << "no flash";
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

TEST(CryptExpeditionTest, TheRoomReplayedWholeIsFinishedWithEveryZoneClosed) {
  RoomChapterRig rig{Crypt2Setup()};
  rig.NewProfile();
  rig.Launch("exp");
  for (const char* gate : {"gzz_crypt2_stainedglass2", "gzz_crypt2_basrelief2",
                           "gzz_crypt2_sarcophagus", "gzz_crypt2_stoneguards"})
    ASSERT_TRUE(rig.Exists(gate)) << gate << " before the replay";
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(rig, {.room = "rm_crypt2", .piece = 11}));
  EXPECT_EQ(rig.CurrentRoom(), "rm_crypt2") << "no way into the relief";
  // The window closes here only: its check runs under "exp" alone.
  ExpectFinished(rig, {{"gzz_crypt2_stainedglass2", Looks::Gone},
                       {"gzz_crypt2_basrelief2", Looks::Gone},
                       {"gzz_crypt2_sarcophagus", Looks::Gone},
                       {"gzz_crypt2_stoneguards", Looks::Gone},
                       {"gmg_crypt2_mgmovement", Looks::Hidden}});
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 0);
  EXPECT_EQ(rig.LogCount("passes through"), 0);
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

}  // namespace
