// The tower on the game's assets: the first entry that closes the way back,
// the bedding's chain into the sign's cut-scene and the immersion, the dark
// return and the army's cut-scene, the blackboard's chalk and three signs,
// the staircase in two orders, the heart of darkness and the frame part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::TowerSetup;

constexpr const char* kRoom = "rm_tower";
// The scraper test counts plays of this sound to tell whether a pick-up took place.
constexpr const char* kPickUp = "aud_get_inv_sfx";

// Shared fixture for the tower tests. GoogleTest builds a new fixture object for each test, so the
// rig member starts fresh every time. Begin starts the room and then records it. Tests that start
// or re-enter the room by another path, or mark events as reached first, call Record themselves
// before they ask Shown about a text.
class TowerTest : public testing_support::RoomTestBase {
 protected:
  void Begin() {
    rig.Begin();
    Record(rig);
  }
  // A gate counts as on when it takes input and is fully opaque. The comparison with 1.0 is exact,
  // so a gate caught halfway through a fade fails; let fades finish before calling this.
  bool GateOn(const std::string& gate) { return rig.Takes(gate) && rig.Alpha(gate) == 1.0; }
  RoomChapterRig rig{TowerSetup()};
};

// Begin is left out here because the opening itself is under test: a new profile is started and
// the opening gets three seconds to run.
TEST_F(TowerTest, TheFirstEntryClosesTheWayBackAndLocksTheEarlierRoomsOnTheMap) {
  rig.NewProfile();
  rig.Start();
  Record(rig);
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("opn_tower"));
  EXPECT_FALSE(rig.Exists("grm_tower_mediumsroom3"));
  EXPECT_TRUE(Shown("bbt_tower_open"));
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1);
  struct Case {
    const char* room;
    bool locked;
  };
  // The table holds both outcomes, so a map that locked everything would fail as well. It is run
  // again after the visit to the sky square, which shows that a later entry neither lifts nor
  // widens the lock.
  const Case map[] = {{"plunderershall", true}, {"rheasroom", true}, {"mediumsroom3", true},
                      {"tower", false},         {"skysquare", false}};
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  rig.Visit("rm_skysquare", kRoom);
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 1) << "later entries play nothing";
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room << " again";
  // The hint for the opening points at the gate in the previous room, since that is where the
  // player has to click. TowerReachTest skips such a record, as its room is not rm_tower.
  const auto hint = rig.hubs().common_impl.FindHintRecord("opn_tower");
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->room, "rm_mediumsroom3");
  EXPECT_EQ(hint->clk_place, "grm_mediumsroom3_tower");
  EXPECT_EQ(rig.LogCount("rm_tower:"), 0);
  EXPECT_EQ(rig.LogCount("not set"), 0);
  // The count was 1 before the quit, so the zero below shows two things: counts start over with
  // the reload, and the reloaded room does not play its opening music again.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 0);
  EXPECT_FALSE(rig.Exists("grm_tower_mediumsroom3"));
}

// The parameter is true when the ring still lies in the bedding. WithParamInterface adds the
// parameter alone; TestWithParam would bring in a second ::testing::Test base beside the one from
// TowerTest.
class TowerScraperTest : public TowerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TowerScraperTest, TheScraperTakesTheInnerRingFirstWhenItStillLiesThere) {
  const bool ring_there = GetParam();
  Begin();
  rig.Give({"inv_scraper3"});
  rig.OpenZone("mediumsbedding");
  if (!ring_there) {
    ASSERT_TRUE(rig.Click("spr_mediumsbedding_innerring", 1.5));
  }
  // Taken after the optional click, so a ring picked up by hand is already in the baseline. The
  // drop must then add one play if the ring was still there and none if it was taken.
  const int picks = rig.Plays(kPickUp);
  // No long wait is passed, so the checks below fall inside the animation: the ring's event is
  // already set, the scraper's is not, and input is locked. The three seconds that follow let it
  // finish.
  ASSERT_TRUE(rig.Drop("inv_scraper3", "obj_mediumsbedding_use_scraper3"));
  EXPECT_TRUE(rig.IsDone("get_innerring"));
  EXPECT_EQ(rig.Plays(kPickUp), picks + (ring_there ? 1 : 0));
  EXPECT_FALSE(rig.IsDone("use_scraper3")) << "the scraper's animation still plays";
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("use_scraper3"));
  EXPECT_TRUE(rig.Has("inv_innerring"));
  EXPECT_FALSE(rig.Has("inv_scraper3"));
  EXPECT_TRUE(rig.Reachable("obj_mediumsbedding_use_clotofmagic"));
  EXPECT_TRUE(rig.Reachable("spr_mediumsbedding_note"));
  // The two room-view sprites end differently: the moss is read by its alpha of zero, the inner
  // ring by no longer existing.
  EXPECT_EQ(rig.Alpha("spr_tower_mediumsbedding_moss"), 0.0);
  EXPECT_FALSE(rig.Exists("spr_tower_mediumsbedding_innerring"));
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(RingThereOrTaken, TowerScraperTest, ::testing::Bool());

// The parameter is true when the cut-scene is skipped by a click and false when it runs to its
// end. Both ways must lead to the same final state.
class SignOfInfinityTest : public TowerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SignOfInfinityTest, TheBeddingsChainEndsInTheCutSceneAndTheImmersion) {
  const bool skip = GetParam();
  Begin();
  // Marks the scraper and ring steps as done so that the test can begin at the clot of magic,
  // which needs the bedding already scraped.
  rig.Reached({"use_scraper3", "get_innerring"});
  rig.Give({"inv_clotofmagic", "inv_signofinfinity"});
  rig.OpenZone("mediumsbedding");
  ASSERT_TRUE(rig.Drop("inv_clotofmagic", "obj_mediumsbedding_use_clotofmagic", 3.0));
  EXPECT_EQ(rig.Alpha("anm_mediumsbedding_earth_1"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_tower_mediumsbedding_clotofmagic"), 1.0);
  // The earth patches come in order: the second takes no click until the first is gone, and the
  // chalk stays out of reach until both are cleared.
  EXPECT_FALSE(rig.Takes("obj_mediumsbedding_clk_earth2"));
  ASSERT_TRUE(rig.Click("obj_mediumsbedding_clk_earth1", 2.0));
  EXPECT_TRUE(rig.IsDone("clk_earth1"));
  EXPECT_FALSE(rig.Exists("obj_mediumsbedding_clk_earth1"));
  EXPECT_FALSE(rig.Reachable("spr_mediumsbedding_chalk3"));
  ASSERT_TRUE(rig.Click("obj_mediumsbedding_clk_earth2", 2.0));
  EXPECT_TRUE(rig.IsDone("clk_earth2"));
  EXPECT_EQ(rig.Plays("aud_clk_earth2"), 1);
  EXPECT_TRUE(rig.Reachable("spr_mediumsbedding_chalk3"));
  EXPECT_TRUE(rig.Reachable("obj_mediumsbedding_use_signofinfinity"));
  ASSERT_TRUE(rig.Drop("inv_signofinfinity", "obj_mediumsbedding_use_signofinfinity", 2.0));
  rig.Wait(1.5);
  EXPECT_TRUE(rig.IsDone("use_signofinfinity"));
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "the zone closes for the cut-scene";
  EXPECT_EQ(rig.Plays("aud_tower_agathaliesdown"), 1);
  // The cut-scene's event is set at its end, not its start. Here the sound has begun but the event
  // must still be open.
  EXPECT_FALSE(rig.IsDone("see_agathaliesdown"));
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("see_agathaliesdown"));
  // A skip has to stop the sound, which gives one stop. A watched cut-scene runs out by itself and
  // gives none.
  EXPECT_EQ(rig.Stops("aud_tower_agathaliesdown"), skip ? 1 : 0);
  EXPECT_GE(rig.Plays("aud_tower_env"), 2) << "the ambience comes back";
  EXPECT_EQ(rig.CurrentRoom(), "ho_hoimmersion");
}

// The name generator turns true into Skipped and false into Watched, in step with how the test
// reads its parameter. Without it the cases would be named by index.
INSTANTIATE_TEST_SUITE_P(SkippedOrWatched, SignOfInfinityTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Skipped" : "Watched"; });

TEST_F(TowerTest, BackFromTheImmersionTheDarkRoomPlaysTheArmyAndOpensTheStaircase) {
  Begin();
  rig.Reached({"use_signofinfinity", "see_agathaliesdown"});
  EXPECT_TRUE(GateOn("gho_tower_hoimmersion"));
  // Passes whether the staircase gate is absent or present but inactive; Takes is asked only once
  // the gate is known to exist.
  EXPECT_FALSE(rig.Exists("gzz_tower_ghostlystaircase3") && rig.Takes("gzz_tower_ghostlystaircase3"));
  // Fired while the room is standing, so the immersion's gate has to vanish without a new entry.
  // The army's cut-scene is then checked on the return from another room.
  rig.Fire("win_hoimmersion");
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Exists("gho_tower_hoimmersion"));
  rig.Visit("rm_skysquare", kRoom);
  Record(rig);
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0) << "dark while the army's cut-scene plays";
  EXPECT_EQ(rig.Plays("aud_armysubjugation"), 1);
  rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("see_armysubjugation"));
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 1.0);
  EXPECT_TRUE(GateOn("gzz_tower_ghostlystaircase3"));
  EXPECT_EQ(rig.Alpha("spr_tower_ghostlystaircase3_door_blue"), 1.0);
  EXPECT_TRUE(Shown("bbt_tower_after_see_armysubjugation"));
  EXPECT_EQ(rig.world().record().task_current, "task3_6");
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);
  EXPECT_EQ(rig.CurrentRoom(), kRoom);
  // After the reload the saved event keeps the staircase gate on, and the zero count shows that
  // the army's cut-scene is not played a second time.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_armysubjugation"), 0);
  EXPECT_TRUE(GateOn("gzz_tower_ghostlystaircase3"));
}

class TowerChalkTest : public TowerTest, public ::testing::WithParamInterface<bool> {
 protected:
  // ASSERT_TRUE returns from the function it stands in, so this helper has to be void. The number
  // only labels a failure; the same object is clicked for every sign.
  void Sign(int n) { ASSERT_TRUE(rig.Click("obj_mediumsblackboard_signs_clk", 3.0)) << n; }
};

// Whether the ribs were taken by hand or still lie there, dropping the chalk must leave them in
// the inventory with their event set, before the chalk's own event is checked.
TEST_P(TowerChalkTest, TheChalkTakesTheRibsThenThreeSignsBringTheScheme) {
  const bool ribs_there = GetParam();
  Begin();
  rig.Give({"inv_chalk3"});
  rig.OpenZone("mediumsblackboard");
  if (!ribs_there) {
    ASSERT_TRUE(rig.Click("spr_mediumsblackboard_ribs", 1.5));
  }
  ASSERT_TRUE(rig.Drop("inv_chalk3", "obj_mediumsblackboard_use_chalk3"));
  EXPECT_TRUE(rig.Has("inv_ribs"));
  EXPECT_TRUE(rig.IsDone("get_ribs"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("use_chalk3"));
  ASSERT_TRUE(rig.Reachable("obj_mediumsblackboard_signs_clk"));
  Sign(1);
  // One click place serves all three signs and moves along the board: x goes from -150 to 4 after
  // the first sign and to 142 after the second, while its input width goes from 160 to 120.
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_x), 4.0);
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_y), 44.0);
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::inputrect_w), 160.0);
  EXPECT_EQ(rig.Plays("aud_draw_symbols_1"), 1);
  Sign(2);
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_x), 142.0);
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::inputrect_w), 120.0);
  EXPECT_TRUE(rig.InputFree());
  // Clicked directly with a one-second settle instead of through Sign, whose three seconds could
  // run past the moment when input is locked and the event is still unset.
  ASSERT_TRUE(rig.Click("obj_mediumsblackboard_signs_clk", 1.0));
  EXPECT_FALSE(rig.IsDone("clk_signs3")) << "the scheme still rises out of the dust";
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_EQ(rig.Plays("aud_see_dust"), 1);
  EXPECT_TRUE(rig.IsDone("clk_signs3"));
  EXPECT_TRUE(rig.Reachable("spr_mediumsblackboard_schemeofdangers"));
  EXPECT_FALSE(rig.Exists("obj_mediumsblackboard_signs_clk"));
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(rig.Alpha("anm_mediumsblackboard_sign_" + std::to_string(n)), 1.0) << n;
  EXPECT_EQ(rig.Alpha("spr_tower_mediumsblackboard_signs"), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(RibsThereOrTaken, TowerChalkTest, ::testing::Bool());

// The signs drawn so far are not saved. After two clicks the place stands at x 142; the reload
// puts it back at -150, and one more click brings it to 4 rather than finishing the drawing.
TEST_F(TowerTest, AReloadBeforeTheThirdSignStartsTheDrawingAgain) {
  Begin();
  rig.Reached({"get_ribs", "get_chalk3", "use_chalk3"});
  rig.OpenZone("mediumsblackboard");
  rig.Click("obj_mediumsblackboard_signs_clk", 3.0);
  rig.Click("obj_mediumsblackboard_signs_clk", 3.0);
  ASSERT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_x), 142.0);
  rig.Quit();
  rig.OpenZone("mediumsblackboard");
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_x), -150.0) << "the first sign's place";
  EXPECT_EQ(rig.Alpha("anm_mediumsblackboard_sign_1"), 0.0);
  rig.Click("obj_mediumsblackboard_signs_clk", 3.0);
  EXPECT_FALSE(rig.IsDone("clk_signs3"));
  EXPECT_EQ(rig.Num("obj_mediumsblackboard_signs_clk", Num::pos_x), 4.0);
}

TEST_F(TowerTest, TheBlackboardWaitsForItsPuzzlePieceWhoseClickClosesTheZone) {
  Begin();
  // Marks the blackboard's other steps as done and leaves out the puzzle piece, so the piece alone
  // keeps the gate in place.
  rig.Reached({"get_chalk3", "get_framepart", "use_chalk3", "clk_signs3", "use_framepart",
               "get_schemeofdangers", "get_ribs", "get_bottleofoblivion", "get_whipfastening"});
  rig.OpenZone("mediumsblackboard");
  EXPECT_TRUE(rig.Exists("gzz_tower_mediumsblackboard")) << "the piece is still there";
  ASSERT_TRUE(rig.Reachable("spr_mediumsblackboard_collect2"));
  rig.Click("spr_mediumsblackboard_collect2", 4.0);
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_17"));
  EXPECT_FALSE(rig.Exists("gzz_tower_mediumsblackboard"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_FALSE(rig.Exists("spr_tower_mediumsblackboard_collect2"));
}

// Part names without prefixes, in the order they are placed. The test builds every name from them:
// "skull" gives inv_skull, use_skull and spr_ghostlystaircase3_skull_tr. Three entries are needed,
// as the test reads indexes 0 to 2.
struct StairsOrder {
  std::vector<std::string> parts;
};

class TowerStaircaseTest : public TowerTest, public ::testing::WithParamInterface<StairsOrder> {};

TEST_P(TowerStaircaseTest, TheThirdPartPlaysTheSkeletonAndBothDoorsThenShowsTheExit) {
  Begin();
  rig.Reached({"use_signofinfinity", "see_agathaliesdown", "win_hoimmersion",
               "see_armysubjugation"});
  rig.Give({"inv_skull", "inv_handbones3", "inv_ribs"});
  rig.OpenZone("ghostlystaircase3");
  const std::vector<std::string>& parts = GetParam().parts;
  // The first two parts settle within their three seconds, each with its event set and its sprites
  // shown in the zone and in the room. The third is dropped outside the loop because it starts the
  // longer ending.
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(rig.Drop("inv_" + parts[i], "obj_ghostlystaircase3_use_" + parts[i], 3.0));
    EXPECT_TRUE(rig.IsDone("use_" + parts[i]));
    EXPECT_EQ(rig.Alpha("spr_ghostlystaircase3_" + parts[i] + "_tr"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_tower_ghostlystaircase3_" + parts[i]), 1.0);
  }
  EXPECT_EQ(rig.Plays("aud_see_skeleton"), 0);
  EXPECT_FALSE(rig.Takes("grm_tower_skysquare"));
  ASSERT_TRUE(rig.Drop("inv_" + parts[2], "obj_ghostlystaircase3_use_" + parts[2], 3.0));
  EXPECT_EQ(rig.Plays("aud_see_skeleton"), 1);
  // Input stays locked while the ending plays, and the last part's event is still open after the
  // three seconds that were enough for the others.
  EXPECT_FALSE(rig.IsDone("use_" + parts[2])) << "set after the doors";
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(8.0);
  EXPECT_TRUE(rig.IsDone("use_" + parts[2]));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_FALSE(rig.Exists("gzz_tower_ghostlystaircase3"));
  EXPECT_TRUE(rig.Reachable("grm_tower_skysquare"));
  EXPECT_EQ(rig.Alpha("anm_tower_door_open"), 1.0);
  for (const char* gone : {"door_blue", "door_red", "skull", "handbones3", "ribs"})
    EXPECT_FALSE(rig.Exists(std::string("spr_tower_ghostlystaircase3_") + gone)) << gone;
  EXPECT_TRUE(rig.InputFree());
  // The reload has to rebuild the finished state from saved events alone: exit reachable, zone
  // gate gone and the skeleton's sound not played again.
  rig.Quit();
  EXPECT_TRUE(rig.Reachable("grm_tower_skysquare")) << "a reload shows the door open at once";
  EXPECT_FALSE(rig.Exists("gzz_tower_ghostlystaircase3"));
  EXPECT_EQ(rig.Plays("aud_see_skeleton"), 0);
}

// The orders end on different parts, so the ending must depend on the third part being placed and
// not on one particular part.
INSTANTIATE_TEST_SUITE_P(TwoOrders, TowerStaircaseTest,
                         ::testing::Values(StairsOrder{{"skull", "ribs", "handbones3"}},
                                           StairsOrder{{"handbones3", "skull", "ribs"}}));

TEST_F(TowerTest, TheHeartFreesFramePartAndRingTheFramePartFreesBottleAndFastening) {
  Begin();
  // The swap game is marked as won, so opening the zone leads straight to the place for the heart
  // of darkness.
  rig.Reached({"use_schemeofdangers", "win_ghostlystone3", "get_signofinfinity", "win_treeoflife3"});
  Record(rig);
  rig.Give({"inv_heartofdarkness"});
  rig.OpenZone("ghostlystone3");
  EXPECT_FALSE(rig.SkipShown()) << "the won game is not entered";
  ASSERT_TRUE(rig.Drop("inv_heartofdarkness", "obj_ghostlystone3_use_heartofdarkness", 4.0));
  EXPECT_TRUE(rig.IsDone("use_heartofdarkness"));
  EXPECT_FALSE(rig.Exists("vid_ghostlystone3_hand_use"));
  EXPECT_EQ(rig.Alpha("spr_tower_ghostlystone3_hand"), 0.0);
  ASSERT_TRUE(rig.Click("spr_ghostlystone3_framepart", 1.5));
  ASSERT_TRUE(rig.Click("spr_ghostlystone3_diamondring", 1.5));
  EXPECT_TRUE(rig.Has("inv_diamondring"));
  rig.CloseZone();
  rig.OpenZone("mediumsblackboard");
  // The bottle takes no click until the frame part is in place. That part comes from the stone's
  // zone, so the heart has to be used first.
  EXPECT_FALSE(rig.Takes("spr_mediumsblackboard_bottleofoblivion"));
  ASSERT_TRUE(rig.Drop("inv_framepart", "obj_mediumsblackboard_use_framepart", 3.0));
  ASSERT_TRUE(rig.Click("spr_mediumsblackboard_bottleofoblivion", 1.5));
  EXPECT_TRUE(Shown("bbt_mediumsblackboard_get_bottleofoblivion"));
  EXPECT_TRUE(rig.Reachable("spr_mediumsblackboard_whipfastening"));
  EXPECT_EQ(rig.Alpha("spr_tower_mediumsblackboard_framepart"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_tower_mediumsblackboard_bottle"));
}

TEST_F(TowerTest, AnItemDroppedNowhereIsRefusedAndAPlaceClickShowsItsTextAfterItsGlow) {
  Begin();
  rig.Give({"inv_scraper3"});
  // Drop returns true even though the item is refused and stays in the inventory. Its result does
  // not show that an item was used; check the event or the inventory for that.
  EXPECT_TRUE(rig.Drop("inv_scraper3", "spr_tower_back", 1.0));
  EXPECT_TRUE(rig.Has("inv_scraper3"));
  EXPECT_FALSE(rig.IsDone("use_scraper3"));
  rig.OpenZone("mediumsbedding");
  // The short settle of 0.2 seconds lands inside the glow, when input is locked and the text is
  // not up yet. Two seconds later both have changed.
  ASSERT_TRUE(rig.Click("obj_mediumsbedding_use_scraper3", 0.2));
  EXPECT_FALSE(rig.InputFree());
  EXPECT_FALSE(Shown("bbt_mediumsbedding_use_scraper3"));
  rig.Wait(2.0);
  EXPECT_TRUE(Shown("bbt_mediumsbedding_use_scraper3"));
  EXPECT_TRUE(rig.InputFree());
  // The map's third screen and the start items' markers are still to build.
  EXPECT_EQ(rig.LogCount("no object") - rig.LogCount("map: no object") - rig.LogCount("_plus"), 0);
}

}  // namespace
