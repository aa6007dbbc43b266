// The forest on the game's assets: the first entry, the spade with the
// stained-glass part, the thorns and what they carry, the summoning in
// every order into the duel, the duel's gate across reloads, the sign
// plate, the staff's exit into the crypt and the rope ladder's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_forest2/forest2_setup.h"

namespace {

using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

constexpr const char* kDuelGate = "gmg_forest2_mgrestriction";
// Named after the use, but this object is the thorns themselves: it stays after the cut and
// carries the finds until both are taken.
constexpr const char* kThorns = "anm_graves_use_secateurs";
constexpr const char* kSignPlace = "obj_graves_use_signplate";
constexpr const char* kPickUp = "aud_get_inv_sfx";

class Forest2Test : public ::testing::Test {
 protected:
  void SetUp() override { rig.Begin(); }
  void Take(const std::string& zone, const std::string& pickup) {
    rig.OpenZone(zone);
    ASSERT_TRUE(rig.Click(pickup, 1.5)) << pickup;
  }
  // The moss dug off: the summoning places take the three items.
  void PlatformDug() {
    // If the stained-glass part still lies on the platform, the spade takes it first, so
    // get_stainedglasspart16 is done too when this returns.
    rig.Give({"inv_spade2"});
    rig.OpenZone("summonplatform");
    ASSERT_TRUE(rig.Drop("inv_spade2", "obj_summonplatform_use_spade2", 3.0));
  }
  // Leaves the zone open with both finds uncovered, so callers can click them at once.
  void ThornsCut() {
    rig.Give({"inv_secateurs"});
    rig.OpenZone("graves");
    ASSERT_TRUE(rig.Drop("inv_secateurs", "obj_graves_use_secateurs", 3.0));
  }
  // Input and full alpha are checked together, because a gate that is visible but takes no click,
  // or the reverse, is not ready.
  bool GateOn(const std::string& gate) { return rig.Takes(gate) && rig.Alpha(gate) == 1.0; }
  RoomChapterRig rig{Forest2Setup()};
};

TEST_F(Forest2Test, TheFirstEntryLocksTheMapGivesTheTaskAndPlaysItsMusicOnce) {
  EXPECT_TRUE(rig.IsDone("opn_forest2"));
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1);
  EXPECT_EQ(rig.world().record().task_current, "task2_8");
  struct Case {
    const char* room;
    bool locked;
  };
  // The first half's rooms are behind the player now.
  const Case map[] = {{"villagesquare", true}, {"pharmacy", true}, {"theresasroom", true},
                      {"forest2", false},      {"crypt2", false},  {"treehouse", false}};
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  // The second entry must neither repeat the music nor undo the locks set by the first.
  rig.Visit("rm_treehouse", "rm_forest2");
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1);
  EXPECT_TRUE(rig.MapLocked("villagesquare")) << "the lock outlives the visit";
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

TEST_F(Forest2Test, TheSpadeTakesTheStainedGlassPartFirstWhenItStillLiesThere) {
  Take("cryptentrance2", "spr_cryptentrance2_spade2");
  EXPECT_TRUE(rig.Has("inv_spade2"));
  // The find is drawn twice, in the zone and in the room behind it; taking it in the zone has to
  // remove the room's picture as well.
  EXPECT_FALSE(rig.Exists("spr_forest2_cryptentrance2_spade2"));
  rig.CloseZone();
  rig.OpenZone("summonplatform");
  const int before = rig.Plays(kPickUp);
  ASSERT_TRUE(rig.Drop("inv_spade2", "obj_summonplatform_use_spade2", 3.0));
  EXPECT_TRUE(rig.IsDone("get_stainedglasspart16"));
  // The event names part 16 while the inventory shows item 66: the parts share one stacked item,
  // whichever is taken first.
  EXPECT_TRUE(rig.Has("inv_stainedglasspart66"));
  // The one extra sound is the stained-glass part's, so it was picked up within the spade's use.
  EXPECT_EQ(rig.Plays(kPickUp), before + 1);
  EXPECT_TRUE(rig.IsDone("use_spade2"));
  EXPECT_FALSE(rig.Exists("spr_forest2_summonplatform_moss"));
  EXPECT_TRUE(rig.Takes("spr_summonplatform_keepersmask"));
  EXPECT_TRUE(rig.Takes("obj_summonplatform_use_memoryrune"));
}

TEST_F(Forest2Test, WithThePartTakenEarlierTheSpadeStartsAtOnce) {
  Take("summonplatform", "spr_summonplatform_stainedglasspart16");
  rig.CloseZone();
  rig.Give({"inv_spade2"});
  rig.OpenZone("summonplatform");
  // Read after the part's own pickup, so an unchanged count shows that the spade had nothing left
  // to take.
  const int before = rig.Plays(kPickUp);
  ASSERT_TRUE(rig.Drop("inv_spade2", "obj_summonplatform_use_spade2", 3.0));
  EXPECT_EQ(rig.Plays(kPickUp), before);
  EXPECT_TRUE(rig.IsDone("use_spade2"));
}

// The staff and the soul item in either order: the thorns go after the
// second; the staff's shadow goes with the staff.
TEST_F(Forest2Test, TheThornsGoOnlyAfterBothFindsUnderThem) {
  ThornsCut();
  // The staff is a child of the thorns object, which therefore has to outlast the cut.
  EXPECT_EQ(rig.scene().ParentName("spr_graves_staff2"), kThorns);
  EXPECT_TRUE(rig.Takes("spr_graves_staff2"));
  ASSERT_TRUE(rig.Click("spr_graves_staff2", 1.5));
  EXPECT_TRUE(rig.Has("inv_staff2"));
  EXPECT_FALSE(rig.Exists("spr_graves_shad_staff"));
  EXPECT_TRUE(rig.Exists(kThorns));
  ASSERT_TRUE(rig.Click("spr_graves_soulsummoning", 1.5));
  EXPECT_FALSE(rig.Exists(kThorns));
  // The sign plate's place takes input once the thorns are gone, so both finds come before it.
  EXPECT_TRUE(rig.Input(kSignPlace));
}

TEST_F(Forest2Test, TheSoulItemFirstKeepsTheThornsAndTheShadowUntilTheStaff) {
  ThornsCut();
  ASSERT_TRUE(rig.Click("spr_graves_soulsummoning", 1.5));
  EXPECT_TRUE(rig.Exists(kThorns));
  // The shadow belongs to the staff alone: taking the soul item changes neither it nor the thorns.
  EXPECT_TRUE(rig.Exists("spr_graves_shad_staff"));
  ASSERT_TRUE(rig.Click("spr_graves_staff2", 1.5));
  EXPECT_TRUE(rig.IsDone("get_staff2"));
  EXPECT_FALSE(rig.Exists(kThorns));
}

TEST_F(Forest2Test, TheStaffOpensTheWayIntoTheCrypt) {
  rig.Give({"inv_staff2"});
  rig.OpenZone("cryptentrance2");
  ASSERT_TRUE(rig.Drop("inv_staff2", "obj_cryptentrance2_use_staff2", 3.0));
  EXPECT_TRUE(rig.IsDone("use_staff2"));
  // The place where the staff was used is gone, so it cannot be served twice; the object with the
  // "hh" name stands there instead.
  EXPECT_FALSE(rig.Exists("obj_cryptentrance2_use_staff2"));
  EXPECT_TRUE(rig.Exists("anm_cryptentrance2_staff2_hh"));
  // The exit is a gate of the room, not of the zone, so the zone is closed before it is tried.
  rig.CloseZone();
  EXPECT_TRUE(rig.Takes("grm_forest2_crypt2"));
  ASSERT_TRUE(rig.Click("grm_forest2_crypt2", 2.0));
  EXPECT_EQ(rig.CurrentRoom(), "rm_crypt2");
}

TEST_F(Forest2Test, TheRopeLadderOpensTheWayToTheTreeHouse) {
  rig.Give({"inv_ropeladder"});
  rig.OpenZone("houseentrance2");
  ASSERT_TRUE(rig.Drop("inv_ropeladder", "obj_houseentrance2_use_ropeladder", 3.0));
  EXPECT_TRUE(rig.IsDone("use_ropeladder"));
  // The ladder hangs in the room's own picture too, where the exit to the tree house now takes
  // input.
  EXPECT_EQ(rig.Alpha("spr_forest2_houseentrance2_ropeladder"), 1.0);
  EXPECT_TRUE(rig.Takes("grm_forest2_treehouse"));
}

TEST_F(Forest2Test, TheSummoningPlacesAnswerOnlyOnceTheMossIsGone) {
  rig.OpenZone("summonplatform");
  // The places exist under the moss but take nothing, so the click is refused. The sound counts of
  // one below also show that this first try was silent.
  EXPECT_FALSE(rig.Click("obj_summonplatform_use_memoryrune", 2.0));
  PlatformDug();
  ASSERT_TRUE(rig.Click("obj_summonplatform_use_memoryrune", 2.0));
  EXPECT_EQ(rig.Plays("aud_memoryrune_hh"), 1);
  EXPECT_EQ(rig.Plays("aud_glow"), 1);
}

// The sign plate after the duel: the tomb slides and frees the last finds.
TEST_F(Forest2Test, TheSignPlateSlidesTheTombAndFreesThePlanksAndTheOwl) {
  ThornsCut();
  ASSERT_TRUE(rig.Click("spr_graves_staff2", 1.5));
  ASSERT_TRUE(rig.Click("spr_graves_soulsummoning", 1.5));
  rig.Give({"inv_signplate"});
  // Both finds had to be taken first, as the place takes no input while the thorns stand.
  ASSERT_TRUE(rig.Drop("inv_signplate", kSignPlace, 3.0));
  EXPECT_TRUE(rig.IsDone("use_signplate"));
  // The tomb's x position after its slide; the planks behind it can be taken from then on.
  EXPECT_EQ(rig.Num("spr_forest2_graves_tomb", platform::Num::pos_x), 586.0);
  EXPECT_TRUE(rig.Takes("spr_graves_planks"));
  ASSERT_TRUE(rig.Click("spr_graves_planks", 1.5));
  ASSERT_TRUE(rig.Click("spr_graves_owlfigurine", 1.5));
  // Six events done: the gate waits for puzzle piece 10.
  EXPECT_TRUE(rig.Exists("gzz_forest2_graves"));
  ASSERT_TRUE(rig.Click("spr_graves_collect2", 3.0));
  EXPECT_FALSE(rig.Exists("gzz_forest2_graves"));
}

// The item names come without a prefix, as both "inv_" and the place's name are built from them.
struct SummoningOrder {
  std::vector<std::string> items;
};

class Forest2SummoningTest : public Forest2Test,
                             public ::testing::WithParamInterface<SummoningOrder> {};

TEST_P(Forest2SummoningTest, TheThirdItemFlashesShowsTheDuelsGateAndGoesThere) {
  PlatformDug();
  const std::vector<std::string>& items = GetParam().items;
  // The items are given in one fixed order, so the cases differ only in the order of the drops.
  rig.Give({"inv_soulsummoning", "inv_memoryrune", "inv_theresasportrait"});
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = items[i];
    ASSERT_TRUE(rig.Drop("inv_" + item, "obj_summonplatform_use_" + item, 3.0)) << item;
    EXPECT_EQ(rig.Alpha("spr_forest2_summonplatform_" + item), 1.0);
    // These checks hold for the first two items only. After the third the flash plays and the room
    // changes, so its results are checked after the loop.
    if (i + 1 < items.size()) {
      EXPECT_EQ(rig.Plays("aud_memoryrune_light"), 0) << item;
      EXPECT_FALSE(GateOn(kDuelGate)) << item;
      EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
    }
  }
  // Extra time for the flash and the room change that follow the last item.
  rig.Wait(2.0);
  EXPECT_EQ(rig.Plays("aud_memoryrune_light"), 1);
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgrestriction");
  EXPECT_TRUE(rig.InputFree());
  // The duel was entered but not won, so the forest must offer its gate for another try.
  rig.Visit("rm_treehouse", "rm_forest2");
  EXPECT_TRUE(GateOn(kDuelGate));
}

// Three items can be placed in 3 x 2 x 1 = 6 orders, and all six are listed, so each item is the
// last one twice.
INSTANTIATE_TEST_SUITE_P(
    AllOrders, Forest2SummoningTest,
    ::testing::Values(SummoningOrder{{"soulsummoning", "memoryrune", "theresasportrait"}},
                      SummoningOrder{{"soulsummoning", "theresasportrait", "memoryrune"}},
                      SummoningOrder{{"memoryrune", "soulsummoning", "theresasportrait"}},
                      SummoningOrder{{"memoryrune", "theresasportrait", "soulsummoning"}},
                      SummoningOrder{{"theresasportrait", "soulsummoning", "memoryrune"}},
                      SummoningOrder{{"theresasportrait", "memoryrune", "soulsummoning"}}));

// A reload rebuilds the duel's gate from the rows in walkthrough order.
TEST_F(Forest2Test, AReloadShowsTheDuelsGateUntilTheSignPlateIsWon) {
  const std::vector<std::string> summoned = {"use_spade2", "use_soulsummoning", "use_memoryrune",
                                             "use_theresasportrait", "win_mgrestriction"};
  rig.Reached(summoned);
  // The duel is already won in this state and its gate still shows; it is the sign plate's pickup
  // that ends it.
  EXPECT_TRUE(GateOn(kDuelGate));
  rig.Reached({"dlg_theresa1", "get_signplate"});
  EXPECT_TRUE(rig.IsDone("get_signplate"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_forest2");
  // The gate is checked for input and alpha, not for existence: it may stay in the scene as long
  // as it is hidden and takes no click.
  EXPECT_FALSE(rig.Takes(kDuelGate));
  EXPECT_EQ(rig.Alpha(kDuelGate), 0.0);
}

TEST_F(Forest2Test, TheMusicAfterTheresasDialogueComesOnce) {
  rig.Reached({"win_mgrestriction", "dlg_theresa1", "get_signplate"});
  // This event is not in the list above, so the room has set it itself after the dialogue, and
  // that keeps the music from coming back on the next visit.
  EXPECT_TRUE(rig.IsDone("see_afterdlgtheresa1"));
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
  rig.Visit("rm_treehouse", "rm_forest2");
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
}

}  // namespace

namespace {

// A drop on a zone's gate opens the zone and spends nothing.
struct GateDrop {
  // The gate is the object in the room that is dropped on, "gzz_" with the room's name in it; the
  // zone is what opens, "zz_" with the same ending.
  const char* item;
  const char* gate;
  const char* zone;
};

class Forest2GateDropTest : public ::testing::TestWithParam<GateDrop> {};

TEST_P(Forest2GateDropTest, TheItemOpensItsZoneAndStays) {
  RoomChapterRig rig{Forest2Setup()};
  rig.Begin();
  rig.Give({GetParam().item});
  ASSERT_TRUE(rig.Drop(GetParam().item, GetParam().gate, 3.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>(GetParam().zone));
  // The item is used up at its place inside the zone, not at the gate, so it must still be held
  // here.
  EXPECT_TRUE(rig.Has(GetParam().item));
}

INSTANTIATE_TEST_SUITE_P(
    Gates, Forest2GateDropTest,
    ::testing::Values(GateDrop{"inv_staff2", "gzz_forest2_cryptentrance2", "zz_cryptentrance2"},
                      GateDrop{"inv_spade2", "gzz_forest2_summonplatform", "zz_summonplatform"},
                      GateDrop{"inv_secateurs", "gzz_forest2_graves", "zz_graves"},
                      GateDrop{"inv_ropeladder", "gzz_forest2_houseentrance2",
                               "zz_houseentrance2"}));

// A reload in the middle rebuilds the graves from progress alone: the cut
// thorns still carry the soul item, the staff and its shadow are gone.
TEST(Forest2ReloadTest, TheGravesComeBackAsThePlayerLeftThem) {
  RoomChapterRig rig{Forest2Setup()};
  rig.Begin();
  rig.Give({"inv_secateurs"});
  rig.OpenZone("graves");
  ASSERT_TRUE(rig.Drop("inv_secateurs", "obj_graves_use_secateurs", 3.0));
  ASSERT_TRUE(rig.Click("spr_graves_staff2", 1.5));
  rig.CloseZone();
  // Saved by hand before the run ends, so the next one has the staff's pickup to rebuild from.
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Quit();
  rig.OpenZone("graves");
  EXPECT_EQ(rig.scene().ParentName("spr_graves_soulsummoning"), kThorns);
  EXPECT_TRUE(rig.Takes("spr_graves_soulsummoning"));
  EXPECT_FALSE(rig.Exists("spr_graves_staff2"));
  EXPECT_FALSE(rig.Exists("spr_graves_shad_staff"));
  // The cut is not offered again: its place and the secateurs' picture in the room are both gone
  // after the reload.
  EXPECT_FALSE(rig.Exists("obj_graves_use_secateurs"));
  EXPECT_FALSE(rig.Exists("spr_forest2_graves_secateurs"));
  // A single pickup removes the thorns now, because the staff taken in the run before still counts
  // as the first of the two.
  ASSERT_TRUE(rig.Click("spr_graves_soulsummoning", 1.5));
  EXPECT_FALSE(rig.Exists(kThorns));
}

// An object the scene data lacks: a trace, and the use still ends.
TEST(Forest2ReloadTest, AMissingAnimationEndsTheUseAtOnceWithATrace) {
  RoomChapterRig rig{Forest2Setup()};
  rig.Begin();
  // Deleted before the zone is opened, so the use finds no animation to play or to wait for.
  rig.Run([&] { rig.scene().Delete("anm_houseentrance2_use_ropeladder"); });
  rig.Give({"inv_ropeladder"});
  rig.OpenZone("houseentrance2");
  // A shorter settle than the 3.0 of the normal use: with nothing to play, the event has to end
  // without the animation's time.
  ASSERT_TRUE(rig.Drop("inv_ropeladder", "obj_houseentrance2_use_ropeladder", 1.0));
  EXPECT_TRUE(rig.IsDone("use_ropeladder"));
  // An input lock held for the missing animation would leave the player stuck, so the lock must be
  // released on this path too.
  EXPECT_TRUE(rig.InputFree());
  EXPECT_GE(rig.LogCount("anm_houseentrance2_use_ropeladder"), 1);
}

}  // namespace
