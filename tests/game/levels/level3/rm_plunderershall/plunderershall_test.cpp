// The plunderers' hall played by injected input: the first opening's map
// lock, the pick-ups as their steps free them, the sticks' slot picture,
// the passage's brick, the shield into the symbol ring and the opening
// that follows, the tapestry's door, the gates that open their zones, and
// the chandelier kept in the story.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/level3/rm_plunderershall/plunderershall_moves.h"
#include "support/room/room_test_base.h"

namespace {

using testing_support::Bring;
using testing_support::DropOn;
using testing_support::PlunderersHallArrivalSetup;
using testing_support::PlunderersHallSetup;
using testing_support::RoomChapterRig;

// Serves the tests that play a single game. The tests with parameters build their own rig, as they
// do not derive from this fixture.
class PlunderersHallTest : public testing_support::RoomTestBase {
 protected:
  RoomChapterRig rig_{PlunderersHallSetup()};
};

TEST(PlunderersHallArrivalTest, TheFirstOpeningLocksTheCastleWallOnTheMapForGood) {
  // The arrival setup lacks the hall's opening step, so Begin plays the first opening instead of
  // restoring it.
  RoomChapterRig rig{PlunderersHallArrivalSetup()};
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_plunderershall"));
  EXPECT_TRUE(rig.MapLocked("castlewall"));
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
  // Leaving and coming back must neither unlock the castle wall nor play the music again.
  rig.Visit("rm_rheasroom", "rm_plunderershall");
  EXPECT_TRUE(rig.MapLocked("castlewall"));
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1) << "the opening music once";
  rig.Quit();
  EXPECT_TRUE(rig.MapLocked("castlewall"));
  // Sound counts start anew after the restart, so 0 means that the reload did not play the opening
  // music, while the lock itself was kept.
  EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 0);
}

// An empty done list marks pick-ups that are free from the start. Otherwise the list holds the
// steps that must come before they can be reached.
struct PickUpCase {
  std::vector<const char*> done;
  const char* zone;
  std::vector<const char*> pickups;
};

class PlunderersHallPickUpTest : public testing::TestWithParam<PickUpCase> {};

// Each case opens the zone twice, before and after its steps, so that a pick-up freed too early
// fails as surely as one never freed.
TEST_P(PlunderersHallPickUpTest, APickUpTakesAClickOnceItsStepHasFreedIt) {
  const PickUpCase c = GetParam();
  RoomChapterRig rig{PlunderersHallSetup()};
  rig.Begin();
  rig.OpenZone(c.zone);
  // Skipped for cases without steps, where the pick-ups can rightly be reached at the first
  // opening.
  if (!c.done.empty()) {
    for (const char* p : c.pickups) EXPECT_FALSE(rig.Reachable(p)) << p;
  }
  rig.CloseZone();
  if (!c.done.empty()) rig.Reached({c.done.begin(), c.done.end()});
  rig.OpenZone(c.zone);
  for (const char* p : c.pickups) EXPECT_TRUE(rig.Reachable(p)) << p;
  // All the pick-ups are checked for reach, but only the first is clicked and must then be gone.
  rig.Click(c.pickups.front(), 2.0);
  EXPECT_FALSE(rig.Exists(c.pickups.front()));
}

// The first four cases take one free pick-up from each zone, and the last four wait for their
// zone's steps.
INSTANTIATE_TEST_SUITE_P(
    FromTheStartAndAfterTheirSteps, PlunderersHallPickUpTest,
    testing::Values(
        PickUpCase{{}, "chandelier3", {"spr_chandelier3_chain"}},
        PickUpCase{{}, "secretpassage3", {"spr_secretpassage3_mirrorshard14"}},
        PickUpCase{{}, "tapestry", {"spr_tapestry_chandelierstick15"}},
        PickUpCase{{}, "musicinstruments3", {"spr_musicinstruments3_ipdecorationstand"}},
        PickUpCase{{"use_chandelierstick55"},
                   "chandelier3",
                   {"spr_chandelier3_sacredapple", "spr_chandelier3_newbowl3",
                    "spr_chandelier3_collect2"}},
        PickUpCase{{"get_pedal", "get_chain", "use_pedal", "use_chain"},
                   "secretpassage3",
                   {"spr_secretpassage3_tuningpegset", "spr_secretpassage3_seamripper"}},
        PickUpCase{{"get_seamripper", "use_seamripper"}, "tapestry", {"spr_tapestry_ipscalebase"}},
        PickUpCase{{"get_tuningpegset", "use_tuningpegset", "get_strings", "use_strings"},
                   "musicinstruments3",
                   {"spr_musicinstruments3_rheassignetring",
                    "spr_musicinstruments3_chandelierstick25"}}));

// Two items that work as a pair: the sound must come with the second, and freed names what becomes
// clickable after it.
struct PairCase {
  const char* zone;
  const char* first;
  const char* second;
  const char* sound;  // the joint's
  const char* freed;
  std::vector<const char*> reached;
};

class PlunderersHallPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(PlunderersHallPairTest, TheSecondOfTwoPlaysTheJointStepAndFreesWhatLayBehind) {
  const PairCase c = GetParam();
  RoomChapterRig rig{PlunderersHallSetup()};
  rig.Begin();
  // The tapestry's pairs need the seam ripper used first, while the passage's pairs need nothing.
  if (!c.reached.empty()) rig.Reached({c.reached.begin(), c.reached.end()});
  Bring(rig, {c.first, c.second});
  rig.OpenZone(c.zone);
  const std::string zone = c.zone;
  const auto place = [&](const char* item) {
    // Builds the place from the zone and the item without its "inv_" prefix: "tapestry" and
    // "inv_sacredapple" give "obj_tapestry_use_sacredapple".
    return "obj_" + zone + "_use_" + std::string(item).substr(4);
  };
  DropOn(rig, c.first, place(c.first));
  EXPECT_TRUE(rig.IsDone("use_" + std::string(c.first).substr(4)));
  // The first item's step is done at once, but the joint sound must not have played yet.
  EXPECT_EQ(rig.Plays(c.sound), 0);
  // The short settle time stops the game inside the joint animation, after its sound and before
  // the second item's step is set.
  DropOn(rig, c.second, place(c.second), 1.3);
  EXPECT_EQ(rig.Plays(c.sound), 1);
  EXPECT_FALSE(rig.IsDone("use_" + std::string(c.second).substr(4))) << "set after the joint";
  // About 3.8 seconds after the drop the joint is over, the second step is done and what lay
  // behind takes a click.
  rig.Wait(2.5);
  EXPECT_TRUE(rig.IsDone("use_" + std::string(c.second).substr(4)));
  EXPECT_TRUE(rig.Takes(c.freed)) << c.freed;
}

// Each pair runs in both orders. The passage's two cases also name different freed items, so
// between them both pick-ups behind the brick are covered.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, PlunderersHallPairTest,
    testing::Values(
        PairCase{"secretpassage3", "inv_pedal", "inv_chain", "aud_see_mechanism",
                 "spr_secretpassage3_seamripper", {}},
        PairCase{"secretpassage3", "inv_chain", "inv_pedal", "aud_see_mechanism",
                 "spr_secretpassage3_tuningpegset", {}},
        PairCase{"tapestry", "inv_sacredapple", "inv_hornofwisdom", "aud_anim_demon_door",
                 "grm_plunderershall_mediumsroom3", {"get_seamripper", "use_seamripper"}},
        PairCase{"tapestry", "inv_hornofwisdom", "inv_sacredapple", "aud_anim_demon_door",
                 "grm_plunderershall_mediumsroom3", {"get_seamripper", "use_seamripper"}}));

// The flag says whether the player takes the mirror shard before the shield is touched.
struct ShieldCase {
  const char* first;
  const char* second;
  bool shard_clicked;
};

class PlunderersHallShieldTest : public testing::TestWithParam<ShieldCase> {};

// The second item collects a shard left behind, so that it is not lost when the shield bursts and
// the room changes.
TEST_P(PlunderersHallShieldTest, TheSecondTakesTheShardOnceBurstsTheShieldAndLeadsIntoTheRing) {
  const ShieldCase c = GetParam();
  RoomChapterRig rig{PlunderersHallSetup()};
  rig.Begin();
  Bring(rig, {c.first, c.second});
  rig.OpenZone("secretpassage3");
  if (c.shard_clicked) rig.Click("spr_secretpassage3_mirrorshard14", 2.0);
  // Taken after the optional click, so that the click's own pick-up sound is not counted.
  const int sounds = rig.Plays("aud_get_inv_sfx");
  DropOn(rig, c.first, "obj_secretpassage3_use_" + std::string(c.first).substr(4));
  EXPECT_EQ(rig.CurrentRoom(), "rm_plunderershall");
  // The first item must leave the shard alone: its step is done only if it was clicked.
  EXPECT_EQ(rig.IsDone("get_mirrorshard14"), c.shard_clicked);
  // After just 0.1 seconds the shard is already taken, well before the glass breaks.
  DropOn(rig, c.second, "obj_secretpassage3_use_" + std::string(c.second).substr(4), 0.1);
  EXPECT_TRUE(rig.IsDone("get_mirrorshard14"));
  // The sound difference is 1 when the item collects the shard and 0 when the player had it
  // already.
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx") - sounds, c.shard_clicked ? 0 : 1);
  rig.Wait(2.5);
  EXPECT_EQ(rig.Plays("aud_glass_crash"), 1);
  EXPECT_TRUE(rig.IsDone("use_rheasmedallion"));
  EXPECT_TRUE(rig.IsDone("use_rheassignetring"));
  // The ring opens only after the crash and both use steps, about 3.6 seconds after the drop.
  rig.Wait(1.0);
  EXPECT_EQ(rig.CurrentRoom(), "mg_mgsymbolsmovement");
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx") - sounds, c.shard_clicked ? 0 : 1) << "the shard once";
}

// The third case repeats the first order with the shard clicked beforehand, the one case where
// nothing is left to collect.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, PlunderersHallShieldTest,
    testing::Values(ShieldCase{"inv_rheasmedallion", "inv_rheassignetring", false},
                    ShieldCase{"inv_rheassignetring", "inv_rheasmedallion", false},
                    ShieldCase{"inv_rheasmedallion", "inv_rheassignetring", true}));

TEST_F(PlunderersHallTest, AfterTheRingsWinTheOpeningPlaysUnderTheLockUntilRheasRoomIsEntered) {
  // The win is in the save but opn_rheasroom is not, so the opening plays as soon as the hall is
  // entered.
  rig_.Begin({"get_rheasmedallion", "get_rheassignetring", "use_rheasmedallion",
              "use_rheassignetring", "win_mgsymbolsmovement"});
  EXPECT_FALSE(rig_.Exists("gmg_plunderershall_mgsymbolsmovement"));
  EXPECT_TRUE(rig_.Takes("grm_plunderershall_rheasroom"));
  EXPECT_EQ(rig_.Plays("aud_win_mgsymbolsmovement"), 1);
  rig_.Visit("rm_mediumsroom3", "rm_plunderershall");
  EXPECT_EQ(rig_.Plays("aud_win_mgsymbolsmovement"), 2) << "again at the next entry";
  // Once Rhea's room counts as opened, the hall comes up without the opening. The count is a new
  // one here, down from 2 to 0, and the mosaic is hidden with input free.
  rig_.Reached({"opn_rheasroom"});
  EXPECT_EQ(rig_.Plays("aud_win_mgsymbolsmovement"), 0);
  EXPECT_EQ(rig_.Alpha("spr_plunderershall_secretpassage3_mosaic"), 0.0);
  EXPECT_TRUE(rig_.InputFree());
}

TEST_F(PlunderersHallTest, TheSeamRipperGivesTheStringsWithoutAClick) {
  rig_.Begin();
  Bring(rig_, {"inv_seamripper"});
  rig_.OpenZone("tapestry");
  const int sounds = rig_.Plays("aud_get_inv_sfx");
  // A single drop does two steps: it uses the ripper and puts the strings in the bar, with one
  // pick-up sound.
  DropOn(rig_, "inv_seamripper", "obj_tapestry_use_seamripper");
  EXPECT_TRUE(rig_.IsDone("use_seamripper"));
  EXPECT_TRUE(rig_.IsDone("get_strings"));
  EXPECT_TRUE(rig_.Has("inv_strings"));
  EXPECT_EQ(rig_.Plays("aud_get_inv_sfx") - sounds, 1);
  // The places behind the cut tapestry can be reached straight away, without reopening the zone.
  EXPECT_TRUE(rig_.Reachable("obj_tapestry_use_sacredapple"));
}

// The reached list holds what must be done before the item can be used in its zone, and is empty
// where nothing is needed.
struct GateCase {
  const char* item;
  const char* gate;
  const char* zone;
  std::vector<const char*> reached;
};

class PlunderersHallGateTest : public testing::TestWithParam<GateCase> {};

// The gate only leads into the zone. The item is not used up by the drop and must still be there
// for its real place inside.
TEST_P(PlunderersHallGateTest, AnItemDroppedOnItsZonesGateOpensTheZoneAndStaysInTheBar) {
  const GateCase c = GetParam();
  RoomChapterRig rig{PlunderersHallSetup()};
  rig.Begin();
  if (!c.reached.empty()) rig.Reached({c.reached.begin(), c.reached.end()});
  Bring(rig, {c.item});
  DropOn(rig, c.item, c.gate, 2.0);
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>(c.zone));
  EXPECT_TRUE(rig.Has(c.item));
}

// The sticks are the one case with steps before it: the other four sticks got and the instruments'
// search won.
INSTANTIATE_TEST_SUITE_P(
    FourZones, PlunderersHallGateTest,
    testing::Values(
        GateCase{"inv_chain", "gzz_plunderershall_secretpassage3", "zz_secretpassage3", {}},
        GateCase{"inv_tuningpegset", "gzz_plunderershall_musicinstruments3",
                 "zz_musicinstruments3", {}},
        GateCase{"inv_seamripper", "gzz_plunderershall_tapestry", "zz_tapestry", {}},
        GateCase{"inv_chandelierstick55",
                 "gzz_plunderershall_chandelier3",
                 "zz_chandelier3",
                 {"get_chandelierstick15", "get_chandelierstick25", "get_chandelierstick35",
                  "get_chandelierstick45", "win_musicinstruments3"}}));

TEST_F(PlunderersHallTest, TheChandelierKeepsItsGateInTheStory) {
  // The other pick-ups are already taken and the sticks used, so the puzzle piece is the last
  // thing to collect here.
  rig_.Begin({"get_chain", "use_chandelierstick55", "get_sacredapple", "get_newbowl3"});
  rig_.OpenZone("chandelier3");
  rig_.Click("spr_chandelier3_collect2", 3.0);
  EXPECT_TRUE(rig_.IsDone("get_collect2_obj_16"));
  // Unlike the medium's fountain, this zone stays open after its last piece, and its note can
  // still be read.
  EXPECT_EQ(rig_.OpenZoneName(), std::optional<std::string>("zz_chandelier3"));
  EXPECT_TRUE(rig_.Reachable("spr_chandelier3_note"));
  rig_.CloseZone();
  // The gate must also outlast the closing, so that the player can come back to the note.
  EXPECT_TRUE(rig_.Reachable("gzz_plunderershall_chandelier3"));
}

// This item lies in the room itself, so it is clicked with no zone open.
TEST_F(PlunderersHallTest, TheCollectibleItemIsTakenFromTheRoomView) {
  rig_.Begin();
  ASSERT_TRUE(rig_.Reachable("spr_plunderershall_collect"));
  rig_.Click("spr_plunderershall_collect", 2.0);
  EXPECT_TRUE(rig_.IsDone("get_collect_item_3_1"));
  // The patch drawn with the item must go too, or a trace of it would stay in the room.
  EXPECT_FALSE(rig_.Exists("spr_plunderershall_collect_patch"));
}

}  // namespace
