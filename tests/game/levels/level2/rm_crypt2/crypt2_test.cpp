// The crypt on the game's assets: the first entry, the window and the leg
// with the spell, the whistle and its bats, the three stones into the
// relief and its rewards, the niche of mask and diadem, and the guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_crypt2/crypt2_setup.h"
#include "game/levels/level2/rm_forest2/forest2_setup.h"

namespace {

using testing_support::Crypt2Setup;
using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

constexpr const char* kReliefGate = "gmg_crypt2_mgmovement";
constexpr const char* kPickUp = "aud_get_inv_sfx";
// The usual time to settle after a drop; uses that set off a longer sequence pass their own.
constexpr double kUse = 3.0;

class Crypt2Test : public ::testing::Test {
 protected:
  void SetUp() override { rig.Begin(); }
  // The window takes the stack once all six parts were taken.
  void WindowAssembled() {
    // The event names put the part before a fixed 6, from get_stainedglasspart16 to
    // get_stainedglasspart66. The inventory holds one item for the whole stack, so a single drop
    // uses all six.
    rig.Run([&] {
      for (int part = 1; part <= 6; ++part)
        rig.hubs().cmn.SetEventDone("get_stainedglasspart" + std::to_string(part) + "6");
    });
    rig.Give({"inv_stainedglasspart66"});
    rig.OpenZone("stainedglass2");
    ASSERT_TRUE(
        rig.Drop("inv_stainedglasspart66", "obj_stainedglass2_use_stainedglasspart66", kUse));
  }
  // The long settle covers the bat videos. The zone closes itself at their end, so a caller that
  // goes on with the relief has to open it again.
  void BatsGone() {
    rig.Give({"inv_ultrasoundwhistle"});
    rig.OpenZone("basrelief2");
    ASSERT_TRUE(rig.Drop("inv_ultrasoundwhistle", "obj_basrelief2_use_ultrasoundwhistle", 8.0));
  }
  // Takes the bare item name and adds "inv_" itself. The zone that holds the place must be open
  // already.
  void Use(const std::string& item, const std::string& place, double settle = kUse) {
    // The joined string is a temporary, so the pointer is good only until the end of this
    // statement.
    rig.Give({("inv_" + item).c_str()});
    ASSERT_TRUE(rig.Drop("inv_" + item, place, settle)) << item;
  }
  RoomChapterRig rig{Crypt2Setup()};
};

TEST_F(Crypt2Test, TheFirstEntryPlaysItsMusicOnceWithTheBatsInTheAmbience) {
  EXPECT_TRUE(rig.IsDone("opn_crypt2"));
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
  EXPECT_GE(rig.Plays("aud_bats_rm_env"), 1);
  // Leaving and coming back is a second entry; the count of one after it shows that the music
  // belongs to the first.
  rig.Visit("rm_forest2", "rm_crypt2");
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
}

TEST_F(Crypt2Test, TheStoneLegWithTheSpellStillThereTakesBothAndOpensTheTask) {
  WindowAssembled();
  EXPECT_EQ(rig.Alpha("spr_crypt2_stainedglass2_vitrage"), 1.0);
  EXPECT_FALSE(rig.Has("inv_stainedglasspart66"));
  // Sound counts add up over the whole test, so the clicks are measured against the count after
  // the window was assembled.
  const int before = rig.Plays(kPickUp);
  ASSERT_TRUE(rig.Click("spr_stainedglass2_stoneleg", 1.5));
  EXPECT_TRUE(rig.Has("inv_stoneleg"));
  EXPECT_TRUE(rig.Has("inv_weakeningspell"));
  // One click makes two pickups here: the leg takes the spell along if it is still there. With the
  // spell taken earlier, the same click makes only one.
  EXPECT_EQ(rig.Plays(kPickUp), before + 2);
  EXPECT_EQ(rig.world().record().task_current, "task2_10");
  // The window's zone keeps its gate in the story.
  EXPECT_TRUE(rig.Exists("gzz_crypt2_stainedglass2"));
}

TEST_F(Crypt2Test, TheSpellTakenFirstLeavesTheLegAloneForItsClick) {
  WindowAssembled();
  ASSERT_TRUE(rig.Click("spr_stainedglass2_weakeningspell", 1.5));
  const int before = rig.Plays(kPickUp);
  ASSERT_TRUE(rig.Click("spr_stainedglass2_stoneleg", 1.5));
  EXPECT_EQ(rig.Plays(kPickUp), before + 1);
  ASSERT_TRUE(rig.Click("spr_stainedglass2_ultrasoundwhistle", 1.5));
  // All three finds are taken by now and the gate still stands, so in the story an emptied window
  // is not what removes it.
  EXPECT_TRUE(rig.Exists("gzz_crypt2_stainedglass2"));
}

TEST_F(Crypt2Test, TheWhistlePlaysBothBatVideosClosesTheZoneAndQuietsTheBats) {
  BatsGone();
  EXPECT_TRUE(rig.IsDone("use_ultrasoundwhistle"));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_FALSE(rig.Exists("vid_crypt2_basrelief2_bat_flight_loc"));
  EXPECT_FALSE(rig.Exists("vid_basrelief2_crop_bat_start"));
  EXPECT_TRUE(rig.Takes("spr_basrelief2_memoryrune"));
  EXPECT_TRUE(rig.Input("obj_basrelief2_use_stonehand"));
  EXPECT_TRUE(rig.InputFree());
  // Counted once the whistle has done its work, so an equal number after a new entry and a new
  // opening means that no bat sound was started again.
  const int bats = rig.Plays("aud_bats_");
  rig.Visit("rm_forest2", "rm_crypt2");
  rig.OpenZone("basrelief2");
  EXPECT_EQ(rig.Plays("aud_bats_"), bats);
}

TEST_F(Crypt2Test, TheThirdStoneShowsTheReliefsGateAndGoesIntoTheRelief) {
  BatsGone();
  // BatsGone ends with the zone closed, and the drops below need it open.
  rig.OpenZone("basrelief2");
  Use("stoneleg", "obj_basrelief2_use_stoneleg");
  Use("stonewing", "obj_basrelief2_use_stonewing");
  // Two stones are not enough: the gate takes no input and the player stays in the crypt until the
  // third.
  EXPECT_FALSE(rig.Takes(kReliefGate));
  EXPECT_EQ(rig.CurrentRoom(), "rm_crypt2");
  Use("stonehand", "obj_basrelief2_use_stonehand", 4.0);
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgmovement");
  // The relief itself is not played. Its win is set on the hub, the first reward is fired inside
  // its room, and the way back is a plain room change.
  rig.Run([&] { rig.hubs().cmn.SetEventDone("win_mgmovement"); });
  rig.Fire("get_magiccollar");
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_crypt2", {}); });
  rig.Wait(2.0);
  // The gate outlives the win, because one reward is still to be taken; get_woodenpattern is what
  // removes it. The return also plays its music, which the later visit must not repeat.
  EXPECT_TRUE(rig.Takes(kReliefGate));
  EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
  rig.Fire("get_woodenpattern");
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Exists(kReliefGate));
  rig.Visit("rm_forest2", "rm_crypt2");
  EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
}

// Holds the two places in the order they are served; the item for each is cut from the place's
// name.
struct PairOrder {
  std::string first;
  std::string second;
};

// "_use_" is five characters long, so the text after it is the item:
// "obj_sarcophagus_use_keepersmask" gives "keepersmask". The place must contain "_use_".
std::string ItemOf(const std::string& place) { return place.substr(place.find("_use_") + 5); }

class Crypt2NicheTest : public Crypt2Test, public ::testing::WithParamInterface<PairOrder> {};

TEST_P(Crypt2NicheTest, TheNicheOpensAfterTheSecondOfMaskAndDiadem) {
  rig.OpenZone("sarcophagus");
  ASSERT_TRUE(rig.Click("anm_sarcophagus_niche_hh", 2.0));
  EXPECT_EQ(rig.Plays("aud_niche_hh"), 1);
  Use(ItemOf(GetParam().first), GetParam().first);
  EXPECT_FALSE(rig.Takes("spr_sarcophagus_theresasportrait"));
  // The niche still answers a click after the first item, with its sound a second time. Once both
  // are in, the click below is refused.
  ASSERT_TRUE(rig.Click("anm_sarcophagus_niche_hh", 2.0));
  EXPECT_EQ(rig.Plays("aud_niche_hh"), 2);
  // The second item starts the stone's slide, hence the longer settle before its finds are
  // checked.
  Use(ItemOf(GetParam().second), GetParam().second, 5.0);
  EXPECT_EQ(rig.Plays("aud_stone_slide"), 1);
  EXPECT_TRUE(rig.Takes("spr_sarcophagus_theresasportrait"));
  EXPECT_TRUE(rig.Takes("spr_sarcophagus_ipoldstairs"));
  EXPECT_FALSE(rig.Click("anm_sarcophagus_niche_hh", 2.0));
  EXPECT_EQ(rig.Alpha("spr_crypt2_sarcophagus_cap1_open"), 1.0);
}

// Both orders run, so neither item can become the one that has to come last.
INSTANTIATE_TEST_SUITE_P(BothOrders, Crypt2NicheTest,
                         ::testing::Values(PairOrder{"obj_sarcophagus_use_keepersmask",
                                                     "obj_sarcophagus_use_keepersdiadem"},
                                           PairOrder{"obj_sarcophagus_use_keepersdiadem",
                                                     "obj_sarcophagus_use_keepersmask"}));

class Crypt2GuardsTest : public Crypt2Test, public ::testing::WithParamInterface<PairOrder> {};

TEST_P(Crypt2GuardsTest, TheHeadsMoveAfterTheSecondPartAndTheGateWaitsForPiece11) {
  rig.OpenZone("stoneguards");
  Use(ItemOf(GetParam().first), GetParam().first);
  EXPECT_FALSE(rig.Takes("spr_stoneguards_turpentine"));
  Use(ItemOf(GetParam().second), GetParam().second, 5.0);
  EXPECT_EQ(rig.Plays("aud_hide_open_stone_large"), 1);
  // The two heads stand at these x positions once they have moved apart; checking both catches a
  // move that runs on one side only.
  EXPECT_EQ(rig.Num("spr_crypt2_stoneguards_left", platform::Num::pos_x), 273.0);
  EXPECT_EQ(rig.Num("spr_crypt2_stoneguards_right", platform::Num::pos_x), 315.0);
  ASSERT_TRUE(rig.Click("spr_stoneguards_turpentine", 1.5));
  ASSERT_TRUE(rig.Click("spr_stoneguards_stainedglasspart56", 1.5));
  // Both parts are used and both finds taken, yet the gate stays until the puzzle piece is picked
  // up as well.
  EXPECT_TRUE(rig.Exists("gzz_crypt2_stoneguards"));
  ASSERT_TRUE(rig.Click("spr_stoneguards_collect2", 3.0));
  EXPECT_FALSE(rig.Exists("gzz_crypt2_stoneguards"));
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Crypt2GuardsTest,
                         ::testing::Values(PairOrder{"obj_stoneguards_use_guardsnose",
                                                     "obj_stoneguards_use_guardsmouth"},
                                           PairOrder{"obj_stoneguards_use_guardsmouth",
                                                     "obj_stoneguards_use_guardsnose"}));

}  // namespace

namespace {

// The forest is listed as real in the setup, so the exit leads into the actual room and its own
// entry runs.
TEST(Crypt2ExitTest, TheWayBackLeadsIntoTheForest) {
  RoomChapterRig rig{Crypt2Setup()};
  rig.Begin();
  ASSERT_TRUE(rig.Click("grm_crypt2_forest2", 2.0));
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
}

}  // namespace
