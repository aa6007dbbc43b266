// The spirits room on the game's assets: the first visit, the linked
// pick-ups, the broken sword, the wall mosaic in both orders and the stash's
// rewards, the crown in both orders, the ritual trap's ambience and the
// organ zone's completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom_setup.h"
#include "support/room/room_test_base.h"

namespace {

using game::level1::SpiritsRoom;
using platform::Num;
using testing_support::RoomChapterRig;

// Plays the spirits room through a rig that marks events done, gives items, opens zones and drops
// or clicks, then reads objects, sounds and events back. Where two actions can come in either
// order, the test loops over both orders with a fresh rig each time, so nothing carries over from
// the first pass. Did sets up the earlier story, and the action under test is then played with a
// wait long enough for its animation. Several tests also quit and reopen, to check that the room
// rebuilt from the save matches the room as played.
constexpr const char* kRoom = "rm_spiritsroom";
// Seconds for a dropped item's use to finish, its event and follow-up changes included. Checks
// made in the middle of a use pass a shorter wait instead.
constexpr double kRoomStep = 4.0;

// The fixture's rig serves the tests that follow one course of play. Tests that loop over variants
// build their own rig inside the loop and leave this one unstarted.
class SpiritsRoomTest : public testing_support::RoomTestBase {
 protected:
  // Needed in place of a bare Begin where a test asks Shown about texts, because the recording is
  // attached here.
  void Enter() {
    rig.Begin();
    Record();
  }
  // This name hides the base's Record, so the base has to be named in full; an unqualified call
  // would find only this overload, which takes no argument.
  void Record() { RoomTestBase::Record(rig); }

  RoomChapterRig rig{testing_support::SpiritsRoomSetup()};
};

TEST_F(SpiritsRoomTest, TheFirstVisitRemovesTheWayBackSetsTheTaskAndStaysAfterAReload) {
  rig.Begin();
  EXPECT_TRUE(rig.IsDone("opn_spiritsroom"));
  EXPECT_FALSE(rig.Exists("grm_spiritsroom_castlekitchen"));
  EXPECT_EQ(rig.world().record().task_current, "task1_10");
  EXPECT_GE(rig.Sounds("aud_spiritsroom_env"), 1);
  // The way on is there but unseen; it appears when the assembled lock element is used on the
  // door.
  EXPECT_EQ(rig.Alpha("grm_spiritsroom_basementcorridor"), 0.0);
  rig.Quit();
  EXPECT_FALSE(rig.Exists("grm_spiritsroom_castlekitchen")) << "after a reload too";
  EXPECT_EQ(rig.LogCount("rm_spiritsroom:"), 0);
}

// The two items are linked: a click on one takes both, so each pass clicks a different one and
// expects the same result.
TEST_F(SpiritsRoomTest, OneClickOnTheNeedleOrTheGearTakesBoth) {
  for (const char* first : {"silverneedle", "woodengear"}) {
    SCOPED_TRACE(first);
    RoomChapterRig r{testing_support::SpiritsRoomSetup()};
    r.Begin();
    // Both crown uses are among the events because the needle and the gear take no input until the
    // second crown part is in.
    r.Did({"use_oakum", "use_monocle", "get_crownpommel", "use_crownpetal", "use_crownpommel"});
    r.OpenZone("ritualtrap");
    // The count is taken first and subtracted below, so that pick-up sounds from the preparation
    // cannot be mistaken for the two expected from this click.
    const int before = r.Sounds("aud_get_inv_sfx");
    r.Click(std::string("spr_ritualtrap_") + first, 2.0);
    EXPECT_TRUE(r.IsDone("get_silverneedle"));
    EXPECT_TRUE(r.IsDone("get_woodengear"));
    EXPECT_TRUE(r.Has("inv_silverneedle"));
    EXPECT_TRUE(r.Has("inv_woodengear"));
    EXPECT_EQ(r.Sounds("aud_get_inv_sfx") - before, 2);
    EXPECT_FALSE(r.Exists("spr_spiritsroom_ritualtrap_gear"));
  }
}

TEST_F(SpiritsRoomTest, TheBrokenSwordTakesTheNotesFirstAndTheGrateRodAfter) {
  for (bool notes_there : {true, false}) {
    SCOPED_TRACE(notes_there);
    RoomChapterRig r{testing_support::SpiritsRoomSetup()};
    r.Begin();
    r.Did({"get_oakum", "use_oakum", "use_monocle", "get_brokensword"});
    // In this pass the notes are already taken, so the use must not take them a second time: one
    // pick-up sound, the rod's, instead of two.
    if (!notes_there) r.Did({"get_notes"});
    r.OpenZone("doorlattice");
    const int before = r.Sounds("aud_get_inv_sfx");
    // The wait of 0.2 s stops inside the animation, where the notes are already taken and the rod
    // is not yet. The full wait below then brings the rod.
    r.Drop("inv_brokensword", "obj_doorlattice_use_brokensword", 0.2);
    EXPECT_TRUE(r.IsDone("get_notes")) << "before the animation ends";
    EXPECT_FALSE(r.IsDone("get_graterod"));
    r.Wait(kRoomStep);
    ASSERT_TRUE(r.IsDone("use_brokensword"));
    EXPECT_TRUE(r.IsDone("get_graterod"));
    EXPECT_TRUE(r.Has("inv_graterod"));
    EXPECT_TRUE(r.Has("inv_notes"));
    EXPECT_EQ(r.Sounds("aud_get_inv_sfx") - before, notes_there ? 2 : 1);
    EXPECT_FALSE(r.Exists("spr_spiritsroom_doorlattice_rod"));
  }
}

// The wall opens in the room view as the second use ends, whichever it is.
TEST_F(SpiritsRoomTest, TheWallMosaicInBothOrdersLeadsToTheStashWithTheClayGone) {
  for (bool rod_first : {true, false}) {
    SCOPED_TRACE(rod_first);
    RoomChapterRig r{testing_support::SpiritsRoomSetup()};
    r.Begin();
    r.Did({"get_oakum", "use_oakum", "use_monocle", "get_flatstone", "get_brokensword",
           "use_brokensword", "get_graterod"});
    const std::vector<std::string> items = rod_first
                                               ? std::vector<std::string>{"graterod", "flatstone"}
                                               : std::vector<std::string>{"flatstone", "graterod"};
    r.OpenZone("wallmosaic");
    r.Drop("inv_" + items[0], "obj_wallmosaic_use_" + items[0], kRoomStep);
    ASSERT_TRUE(r.IsDone("use_" + items[0]));
    // One item is not enough: the zone stays open, the stash's gate stays unseen and the clay is
    // still on the wall.
    EXPECT_EQ(r.OpenZoneName(), std::optional<std::string>("zz_wallmosaic"));
    EXPECT_EQ(r.Alpha("gmg_spiritsroom_mgstash"), 0.0);
    EXPECT_TRUE(r.Exists("spr_spiritsroom_wallmosaic_clay"));
    r.Drop("inv_" + items[1], "obj_wallmosaic_use_" + items[1], 0.0);
    // The end of the second use: the room view as the stash opens over it.
    bool seen = false;
    // Steps of 0.02 s, up to 200 of them or 4 s in all, stop at the first one where the second use
    // is done. One long wait would run on into the stash, and the room's state at that moment
    // could not be read.
    for (int i = 0; i < 200 && !seen; ++i) {
      r.Wait(0.02);
      seen = r.IsDone("use_" + items[1]);
    }
    ASSERT_TRUE(seen);
    EXPECT_FALSE(r.Exists("spr_spiritsroom_wallmosaic_clay"));
    EXPECT_EQ(r.Alpha("spr_spiritsroom_wallmosaic_mmg"), 1.0);
    EXPECT_EQ(r.Alpha("gmg_spiritsroom_mgstash"), 1.0);
    r.Wait(kRoomStep);
    EXPECT_EQ(r.CurrentRoom(), "mg_mgstash");
  }
}

// Each stash reward has its own picture in the wall. With lockelement33 taken and the spell left,
// only the spell shows, and the gate to the stash stays until that one is taken too.
TEST_F(SpiritsRoomTest, AStashRewardLeftBehindShowsInTheWallAndKeepsTheGate) {
  Enter();
  rig.Did({"use_graterod", "use_flatstone", "win_mgstash", "get_lockelement33"});
  EXPECT_EQ(rig.Alpha("spr_spiritsroom_wallmosaic_ipspellofpresence"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_wallmosaic_lockelement33"));
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_wallmosaic_mmg"));
  EXPECT_EQ(rig.Alpha("gmg_spiritsroom_mgstash"), 1.0);
  rig.Quit();
  EXPECT_EQ(rig.Alpha("spr_spiritsroom_wallmosaic_ipspellofpresence"), 1.0) << "after a reload";
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_wallmosaic_lockelement33"));
  // The gate must take clicks again after the reload, not merely be visible, or the reward left
  // behind could not be reached.
  EXPECT_EQ(rig.Num("gmg_spiritsroom_mgstash", Num::input), 1.0);
  rig.Did({"get_ipspellofpresence"});
  EXPECT_FALSE(rig.Exists("gmg_spiritsroom_mgstash"));
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_wallmosaic_ipspellofpresence"));
}

TEST_F(SpiritsRoomTest, TheLockElementsPartCountsAndTheAssembledElementOpensTheDoor) {
  Enter();
  rig.Did({"get_oakum", "use_oakum", "use_monocle", "get_brokensword", "use_brokensword"});
  rig.OpenZone("ritualtrap");
  rig.Click("spr_ritualtrap_lockelement23", 2.0);
  ASSERT_TRUE(rig.IsDone("get_lockelement23"));
  // The item inv_lockelement33 appears with the first part found, whichever part that is. The
  // event get_lockelement33, marked further down, stands for the stash's part alone.
  EXPECT_TRUE(rig.Has("inv_lockelement33"));
  EXPECT_EQ(rig.Alpha("spr_lockelement23"), 1.0);
  const platform::Object* count = rig.scene().Find("txt_inv_lockelement33_count");
  ASSERT_NE(count, nullptr);
  // The counter is a text parameter, so it is compared with "1" as a string.
  EXPECT_EQ(count->Get(platform::Str::text_p1), "1");
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_ritualtrap_element_key"));
  rig.CloseZone();
  // The kitchen's part and the stash's.
  rig.Did({"get_lockelement13", "get_lockelement33"});
  rig.OpenZone("doorlattice");
  // All three parts are in by now, so the item can be used on the door; the use takes it from the
  // inventory and swaps the closed door for the open one.
  rig.Drop("inv_lockelement33", "obj_doorlattice_use_lockelement33", kRoomStep);
  ASSERT_TRUE(rig.IsDone("use_lockelement33"));
  EXPECT_FALSE(rig.Has("inv_lockelement33"));
  EXPECT_EQ(rig.Alpha("grm_spiritsroom_basementcorridor"), 1.0);
  EXPECT_EQ(rig.Num("grm_spiritsroom_basementcorridor", Num::input), 1.0);
  EXPECT_EQ(rig.Alpha("spr_spiritsroom_doorlattice_open_door"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_doorlattice_close_door"));
}

// The crown's picture: everything its two uses set, read in the open zone.
std::map<std::string, double> CrownPicture(RoomChapterRig& r) {
  std::map<std::string, double> out;
  for (const char* o :
       {"spr_ritualtrap_pommel", "anm_ritualtrap_use_crownpetal", "vid_ritualtrap_crown_loop_1",
        "vid_ritualtrap_crown_loop_2", "vid_ritualtrap_crown_end", "anm_ritualtrap_crownpetal_hh",
        "anm_ritualtrap_crownpommel_hh", "anm_ritualtrap_bright_eyes",
        "spr_spiritsroom_ritualtrap_petal", "spr_spiritsroom_ritualtrap_pommel"}) {
    out[std::string(o) + " exists"] = r.Exists(o);
    if (r.Exists(o)) out[std::string(o) + " alp"] = r.Alpha(o);
  }
  out["pommel x"] = r.Num("spr_ritualtrap_pommel", Num::pos_x);
  out["pommel y"] = r.Num("spr_ritualtrap_pommel", Num::pos_y);
  out["petal frame"] = r.Num("anm_ritualtrap_use_crownpetal", Num::frame);
  for (const char* o : {"spr_ritualtrap_silverneedle", "spr_ritualtrap_woodengear"}) {
    out[std::string(o) + " input"] = r.Num(o, Num::input);
    out[std::string(o) + " active"] = r.Num(o, Num::active);
  }
  return out;
}

// The pommel's use hides the petal's loop, which the petal's use has deleted.
TEST_F(SpiritsRoomTest, ThePommelAfterThePetalTracesNoMissingObject) {
  RoomChapterRig r{testing_support::SpiritsRoomSetup()};
  r.Begin();
  r.Did({"get_oakum", "use_oakum", "use_monocle", "opn_basementcorridor", "get_crownpommel"});
  r.Give({"inv_crownpetal"});
  r.OpenZone("ritualtrap");
  r.Drop("inv_crownpetal", "obj_ritualtrap_use_crownpetal", kRoomStep);
  r.Drop("inv_crownpommel", "obj_ritualtrap_use_crownpommel", kRoomStep);
  ASSERT_TRUE(r.IsDone("use_crownpommel"));
  // Counts the log's complaint about the deleted loop; a hide made without checking that the
  // object is there would raise it to one.
  EXPECT_EQ(r.LogCount("no object 'vid_ritualtrap_crown_loop_1'"), 0);
}

// Each order is checked twice: its picture after play must equal the one rebuilt after a reload,
// and the two orders must equal each other.
TEST_F(SpiritsRoomTest, TheCrownInBothOrdersRisesAtTheSecondPartAndEndsInOnePicture) {
  std::vector<std::map<std::string, double>> pictures;
  for (bool petal_first : {true, false}) {
    SCOPED_TRACE(petal_first);
    RoomChapterRig r{testing_support::SpiritsRoomSetup()};
    r.Begin();
    r.Did({"get_oakum", "use_oakum", "use_monocle", "opn_basementcorridor", "get_crownpommel"});
    r.Give({"inv_crownpetal"});
    r.OpenZone("ritualtrap");
    const std::vector<std::string> parts =
        petal_first ? std::vector<std::string>{"crownpetal", "crownpommel"}
                    : std::vector<std::string>{"crownpommel", "crownpetal"};
    r.Drop("inv_" + parts[0], "obj_ritualtrap_use_" + parts[0], kRoomStep);
    ASSERT_TRUE(r.IsDone("use_" + parts[0]));
    // After one part the needle is still out of reach and the crown has not risen, whichever part
    // came first.
    EXPECT_EQ(r.Num("spr_ritualtrap_silverneedle", Num::input), 0.0);
    EXPECT_EQ(r.Sounds("aud_crown_rise"), 0);
    r.Drop("inv_" + parts[1], "obj_ritualtrap_use_" + parts[1], kRoomStep);
    ASSERT_TRUE(r.IsDone("use_" + parts[1]));
    EXPECT_EQ(r.Sounds("aud_crown_rise"), 1);
    // Taken before the zone is closed, as the reference for the replay below.
    pictures.push_back(CrownPicture(r));
    EXPECT_EQ(pictures.back()["pommel y"], 24.0);
    EXPECT_EQ(pictures.back()["spr_ritualtrap_silverneedle input"], 1.0);
    r.CloseZone();
    r.Quit();
    r.OpenZone("ritualtrap");
    EXPECT_EQ(CrownPicture(r), pictures.back()) << "the replay ends where play ended";
  }
  // Both entries exist here, because a failed ASSERT in the loop would have left the test already.
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(SpiritsRoomTest, TheRitualTrapTakesTheFireAmbienceOnlyFromTheMonocleOn) {
  Enter();
  rig.Did({"get_oakum", "use_oakum"});
  rig.Give({"inv_monocle"});
  rig.OpenZone("ritualtrap");
  rig.CloseZone();
  // Opening the zone without the monocle in place must not start the fire; only the later use may.
  EXPECT_EQ(rig.Sounds("aud_zz_fire_env"), 0);
  rig.OpenZone("ritualtrap");
  rig.Drop("inv_monocle", "obj_ritualtrap_use_monocle", kRoomStep);
  ASSERT_TRUE(rig.IsDone("use_monocle"));
  EXPECT_GE(rig.Sounds("aud_zz_fire_env"), 1);
  EXPECT_EQ(rig.Num("spr_ritualtrap_flatstone", Num::input), 1.0);
  EXPECT_FALSE(rig.Exists("spr_spiritsroom_ritualtrap_shadow_all"));
  // Counts are kept before each change of zone, since the sounds have played before. A rise shows
  // that the ambience was started again, by the closing here and by the reopening below.
  const int room_env = rig.Sounds("aud_spiritsroom_env");
  rig.CloseZone();
  EXPECT_GT(rig.Sounds("aud_spiritsroom_env"), room_env);
  const int fire_env = rig.Sounds("aud_zz_fire_env");
  rig.OpenZone("ritualtrap");
  EXPECT_GT(rig.Sounds("aud_zz_fire_env"), fire_env);
}

// The organ zone completes with its three events and piece 4, in either order.
TEST_F(SpiritsRoomTest, TheOrganGateWaitsForBothTheCrownPommelAndPieceFour) {
  for (bool pommel_first : {true, false}) {
    SCOPED_TRACE(pommel_first);
    RoomChapterRig r{testing_support::SpiritsRoomSetup()};
    r.Begin();
    r.Did({"use_notes", "use_whitekey", "win_mmgmusic"});
    r.OpenZone("organ");
    const char* first = pommel_first ? "spr_organ_crownpommel" : "spr_organ_collect2";
    const char* second = pommel_first ? "spr_organ_collect2" : "spr_organ_crownpommel";
    // The first of the two, whichever it is, leaves the gate and the open zone alone.
    r.Click(first, 2.0);
    EXPECT_TRUE(r.Exists("gzz_spiritsroom_organ"));
    EXPECT_EQ(r.OpenZoneName(), std::optional<std::string>("zz_organ"));
    r.Click(second, 3.0);
    EXPECT_TRUE(r.IsDone("get_crownpommel"));
    EXPECT_TRUE(r.IsDone("get_collect2_obj_4"));
    EXPECT_FALSE(r.Exists("gzz_spiritsroom_organ"));
    // The test never closes the zone itself: the second pick-up completes it, and the zone closes
    // on its own.
    EXPECT_EQ(r.OpenZoneName(), std::nullopt);
  }
}

TEST_F(SpiritsRoomTest, AUsePlaceWithoutItsItemReactsAndTheFlatStonesPlaceWaitsForTheRod) {
  Enter();
  rig.OpenZone("wallmosaic");
  // Drops the texts recorded while entering and opening the zone, so that Shown answers for the
  // clicks below.
  texts_.clear();
  rig.Click("obj_wallmosaic_use_graterod", 2.0);
  EXPECT_TRUE(Shown("bbt_wallmosaic_use_graterod"));
  EXPECT_EQ(rig.Sounds("aud_xx_debris"), 1);
  // The rod has not been taken in this run. The mosaic test, which marks get_graterod beforehand,
  // does drop the flat stone first.
  EXPECT_FALSE(rig.Click("obj_wallmosaic_use_flatstone", 2.0)) << "no input before the rod";
  EXPECT_FALSE(Shown("bbt_wallmosaic_use_flatstone"));
}

}  // namespace
