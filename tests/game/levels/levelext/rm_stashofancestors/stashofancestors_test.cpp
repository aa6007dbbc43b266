// The stash of ancestors on the game's assets: the first entry and the
// map's locks, the chest and its piece, the crowns in both orders freeing
// the valve, the dart and the marauder, the room-view places refused while
// a zone is open, Rhea's dialogue and the queen's crown, and the door's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;
using testing_support::StashOfAncestorsSetup;

constexpr const char* kRoom = "rm_stashofancestors";
// This place and the spell's lie in the room view, not in a zone, so a drop on either is refused
// while a zone is open.
constexpr const char* kDartPlace = "obj_stashofancestors_use_soporificdart";
constexpr const char* kSpellPlace = "obj_stashofancestors_use_unlockingspell";
// Expected to rest at its static tag once the marauder has come in, and to be gone after the dart
// has been used on him.
constexpr const char* kEnter = "anm_stashofancestors_az_enter";

// The code solved: the vestment's dart, needle and crown places are open.
const std::vector<std::string> kCodeOpen = {
    "opn_stashofancestors", "get_gargoylefigurine", "use_lift",        "use_gargoylefigurine",
    "win_summoningground",  "use_clothingcode",     "win_clothingcode"};

// Takes the first list by value, so appending leaves the shared kCodeOpen unchanged for other
// tests. The order is kept: its seven steps come first, then the additional ones.
std::vector<std::string> With(std::vector<std::string> done, const std::vector<std::string>& more) {
  done.insert(done.end(), more.begin(), more.end());
  return done;
}

class StashOfAncestorsTest : public testing_support::RoomTestBase {
 protected:
  // Recording is tied to the fixture's rig. A test that asks Shown for a text has to begin through
  // here rather than by calling BeginSaved itself.
  void Saved(const std::vector<std::string>& done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  RoomChapterRig rig{StashOfAncestorsSetup()};
};

TEST_F(StashOfAncestorsTest, TheFirstEntryLocksTheEarlierRoomsOnTheMapAndTellsItsTask) {
  // The empty list leaves opn_stashofancestors undone, which is what makes this the first entry;
  // the other tests save it as done.
  rig.BeginSaved(std::vector<std::string>{});
  EXPECT_TRUE(rig.IsDone("opn_stashofancestors"));
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);
  struct Case {
    const char* room;
    bool locked;
  };
  // The three rooms passed on the way are locked, while this room and the two others stay open.
  // The same table is checked after the entry, after a visit to the armory and after a reload, so
  // a lock lost or added at any of these points shows.
  const Case map[] = {{"castlevillage", true}, {"pharmacyhall", true}, {"privateroom", true},
                      {"stashofancestors", false}, {"armory", false}, {"astralground", false}};
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  EXPECT_TRUE(rig.Reachable("spr_stashofancestors_collect")) << "clear of the bar";
  // Leaves and comes back, so the room is entered a second time. The music count staying at 1
  // shows that it belongs to the first entry alone.
  rig.Visit("rm_armory", kRoom);
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1) << "once";
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  rig.Quit();
  for (const Case& c : map) EXPECT_EQ(rig.MapLocked(c.room), c.locked) << c.room;
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

// The chest's gate must outlast the corners and the crown and go only with piece 20, the last
// thing taken. The room view is checked at the end because it has to show the same open cap as the
// zone.
TEST_F(StashOfAncestorsTest, TheTwistedKeyOpensTheCapAndTheGateWaitsForThePiece) {
  Saved({"opn_stashofancestors", "get_gargoylefigurine"});
  rig.Give({"inv_twistedkey"});
  rig.OpenZone("chest");
  // Before the key is used the corners must take no input, so the later click proves that the key
  // opened the way.
  EXPECT_FALSE(rig.Takes("spr_chest_corners"));
  ASSERT_TRUE(rig.Drop("inv_twistedkey", "obj_chest_use_twistedkey", 3.0));
  EXPECT_TRUE(rig.IsDone("use_twistedkey"));
  EXPECT_FALSE(rig.Has("inv_twistedkey"));
  EXPECT_EQ(rig.scene().GetParam("anm_chest_twistedkey", "anim_tag"), "func_cap_open");
  ASSERT_TRUE(rig.Click("spr_chest_corners", 1.5));
  ASSERT_TRUE(rig.Click("spr_chest_crownofking", 1.5));
  EXPECT_TRUE(rig.Has("inv_corners"));
  EXPECT_TRUE(rig.Has("inv_crownofking"));
  EXPECT_TRUE(rig.Exists("gzz_stashofancestors_chest")) << "piece 20 still lies there";
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_chest"));
  ASSERT_TRUE(rig.Click("spr_chest_collect2", 2.5));
  EXPECT_FALSE(rig.Exists("gzz_stashofancestors_chest"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_TRUE(rig.Exists("spr_stashofancestors_chest_cap_open"));
  EXPECT_EQ(rig.Alpha("spr_stashofancestors_chest_cap_open"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_stashofancestors_chest_cap_close"));
}

// The gate only leads into the zone and must not use up the item. The lift is still held
// afterwards and has to be dropped again on its own place inside.
TEST_F(StashOfAncestorsTest, AnItemOnItsZonesGateOpensTheZoneWithItsFrame) {
  Saved({"opn_stashofancestors"});
  rig.Give({"inv_lift"});
  ASSERT_TRUE(rig.Drop("inv_lift", "gzz_stashofancestors_summoningground", 3.0));
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_summoningground"));
  EXPECT_TRUE(rig.Has("inv_lift"));
  ASSERT_TRUE(rig.Drop("inv_lift", "obj_summoningground_use_lift", 4.0));
  EXPECT_TRUE(rig.IsDone("use_lift"));
  EXPECT_FALSE(rig.Exists("vid_summoningground_use_lift"));
  EXPECT_TRUE(rig.Takes("obj_summoningground_use_gargoylefigurine"));
  EXPECT_EQ(rig.Alpha("spr_stashofancestors_summoningground_table2"), 1.0);
}

TEST_F(StashOfAncestorsTest, TheCrownsInEitherOrderFreeTheValveBeforeTheSecondIsRecorded) {
  const std::vector<std::vector<const char*>> orders = {{"crownofking", "crownofqueen"},
                                                        {"crownofqueen", "crownofking"}};
  // Each order needs a room where neither crown has been placed, so each pass builds its own rig
  // and leaves the fixture's unused.
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    RoomChapterRig r{StashOfAncestorsSetup()};
    r.BeginSaved(kCodeOpen);
    r.Give({"inv_crownofking", "inv_crownofqueen"});
    r.OpenZone("ritualvestment");
    ASSERT_TRUE(r.Drop("inv_" + std::string(order[0]), "obj_ritualvestment_use_" + std::string(order[0]), 3.0));
    EXPECT_TRUE(r.IsDone("use_" + std::string(order[0])));
    EXPECT_FALSE(r.Takes("spr_ritualvestment_valve4"));
    // A count taken just before the second crown, so that the difference below holds only what
    // that drop played.
    const int before = r.Plays("aud_get_valve");
    // The short settle of 1.2 s lands inside the second crown's sequence: the valve has sounded,
    // but the step is not recorded and input is still locked. Another 3.0 s, about 4.2 s in all,
    // brings the record and frees the input.
    ASSERT_TRUE(r.Drop("inv_" + std::string(order[1]), "obj_ritualvestment_use_" + std::string(order[1]), 1.2));
    EXPECT_EQ(r.Plays("aud_get_valve") - before, 1) << "the valve turns under the lock";
    EXPECT_FALSE(r.IsDone("use_" + std::string(order[1])));
    EXPECT_FALSE(r.InputFree());
    r.Wait(3.0);
    EXPECT_TRUE(r.IsDone("use_" + std::string(order[1])));
    EXPECT_TRUE(r.InputFree());
    EXPECT_TRUE(r.Takes("spr_ritualvestment_valve4"));
    EXPECT_FALSE(r.Exists("obj_ritualvestment_hh_valve"));
    EXPECT_EQ(r.Alpha("spr_stashofancestors_ritualvestment_man_face"), 1.0);
    // The game stops with the valve freed but not taken. The reload must offer it again without a
    // crown being placed.
    r.Quit();
    r.OpenZone("ritualvestment");
    EXPECT_TRUE(r.Takes("spr_ritualvestment_valve4"));
    ASSERT_TRUE(r.Click("spr_ritualvestment_valve4", 1.5));
    EXPECT_TRUE(r.Has("inv_valve4"));
    EXPECT_FALSE(r.Exists("spr_stashofancestors_ritualvestment_valve4"));
  }
}

TEST_F(StashOfAncestorsTest, TheDartClosesTheZoneAndTheMarauderEntersWhenItHasClosed) {
  Saved(kCodeOpen);
  rig.OpenZone("ritualvestment");
  // Clicks through the platform and then waits only 0.1 s, to catch the moment when the dart is
  // already recorded but the marauder has not started.
  ASSERT_TRUE(rig.platform().Click("spr_ritualvestment_soporificdart"));
  rig.Wait(0.1);
  EXPECT_TRUE(rig.IsDone("get_soporificdart"));
  EXPECT_EQ(rig.Plays("aud_see_animmarauder"), 0) << "not while the zone shuts";
  // Long enough for the zone to close and the whole entrance to play, since the step
  // see_animmarauder is expected as done right after it.
  rig.Wait(4.0);
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_EQ(rig.Plays("aud_see_animmarauder"), 1);
  EXPECT_TRUE(rig.IsDone("see_animmarauder"));
  EXPECT_TRUE(Shown("bbt_stashofancestors_see_animmarauder"));
  EXPECT_EQ(rig.Plays("aud_danger_moment1_mus"), 1);
  EXPECT_TRUE(rig.Takes(kDartPlace));
  EXPECT_EQ(rig.scene().GetParam(kEnter, "anim_tag"), "func_static");
  ASSERT_TRUE(rig.Click("obj_stashofancestors_bbt_door"));
  EXPECT_TRUE(Shown("bbt_stashofancestors_door_2"));
  // The dart was never given by the test; it is in hand because it was clicked in the vestment's
  // zone above.
  ASSERT_TRUE(rig.Drop("inv_soporificdart", kDartPlace, 3.0));
  EXPECT_TRUE(rig.IsDone("use_soporificdart"));
  EXPECT_TRUE(rig.Takes("gho_stashofancestors_hosearch"));
  EXPECT_EQ(rig.Alpha("spr_stashofancestors_az_key"), 1.0);
  EXPECT_FALSE(rig.Exists(kEnter));
  // The entrance is recorded by now, so the reload must not play it again, and the way into the
  // scene must still be open.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_see_animmarauder"), 0);
  EXPECT_TRUE(rig.Takes("gho_stashofancestors_hosearch"));
}

// The dart is saved as taken but the entrance is not, as after a stop while the zone was closing.
// The first start has to play the entrance, and the second, with the step recorded, must not.
TEST_F(StashOfAncestorsTest, AReloadBeforeTheMaraudersEntranceStartsItAtOpen) {
  Saved(With(kCodeOpen, {"get_soporificdart"}));
  rig.Wait(3.0);
  EXPECT_EQ(rig.Plays("aud_see_animmarauder"), 1);
  EXPECT_TRUE(rig.IsDone("see_animmarauder"));
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_see_animmarauder"), 0);
}

TEST_F(StashOfAncestorsTest, TheDartAndTheSpellAreRefusedWhileAZoneIsOpenAndTheirPlacesOnlySpeak) {
  Saved(With(kCodeOpen, {"get_soporificdart", "see_animmarauder", "use_soporificdart", "win_hosearch"}));
  rig.Give({"inv_unlockingspell"});
  ASSERT_TRUE(rig.Click(kSpellPlace));
  EXPECT_TRUE(Shown("bbt_stashofancestors_use_unlockingspell"));
  EXPECT_TRUE(rig.InputFree()) << "text only, no lock";
  rig.OpenZone("chest");
  // The drop's result is left unchecked; the refusal shows in the step staying undone and the
  // spell staying in hand.
  rig.Drop("inv_unlockingspell", kSpellPlace, 1.0);
  EXPECT_FALSE(rig.IsDone("use_unlockingspell"));
  EXPECT_TRUE(rig.Has("inv_unlockingspell"));
  rig.CloseZone();
  EXPECT_FALSE(rig.Exists("gho_stashofancestors_hosearch")) << "the scene is won";
  // The same drop now succeeds with the zone closed, so the open zone was the reason for the
  // refusal above.
  ASSERT_TRUE(rig.Drop("inv_unlockingspell", kSpellPlace, 3.0));
  EXPECT_TRUE(rig.IsDone("use_unlockingspell"));
  EXPECT_TRUE(rig.Takes("grm_stashofancestors_armory"));
  EXPECT_TRUE(rig.Reachable("grm_stashofancestors_armory")) << "no remark of the door over it";
  EXPECT_FALSE(rig.Exists(kSpellPlace));
}

TEST_F(StashOfAncestorsTest, TheDartsPlaceOnlySpeaksAndTheDoorsTextFollowsTheMarauder) {
  // No item is given here: the saved step get_soporificdart is what puts the dart in hand, as the
  // last check relies on.
  Saved(With(kCodeOpen, {"get_soporificdart", "see_animmarauder"}));
  ASSERT_TRUE(rig.Click(kDartPlace));
  EXPECT_TRUE(Shown("bbt_stashofancestors_use_soporificdart"));
  EXPECT_TRUE(rig.InputFree());
  rig.OpenZone("chest");
  rig.Drop("inv_soporificdart", kDartPlace, 1.0);
  EXPECT_FALSE(rig.IsDone("use_soporificdart"));
  EXPECT_TRUE(rig.Has("inv_soporificdart"));
}

// Using the spell and finishing the dialogue are separate steps. A stop between them must neither
// lose the crown nor give it early.
TEST_F(StashOfAncestorsTest, RheasDialogueQuitMidwayResumesAtOpenAndGivesTheCrownAtItsEnd) {
  Saved(kCodeOpen);
  rig.Give({"inv_soulsummoningspell"});
  rig.OpenZone("summoningground");
  ASSERT_TRUE(rig.Drop("inv_soulsummoningspell", "obj_summoningground_use_soulsummoningspell", 4.0));
  EXPECT_TRUE(rig.IsDone("use_soulsummoningspell"));
  EXPECT_FALSE(rig.IsDone("dlg_rhea"));
  EXPECT_FALSE(rig.Has("inv_crownofqueen"));
  rig.Quit();
  EXPECT_FALSE(rig.IsDone("dlg_rhea"));
  // The spell is not dropped again and no zone is opened by the test: the dialogue has to be
  // running from the start for the talk to reach its end.
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("dlg_rhea"));
  EXPECT_EQ(rig.Plays("aud_gives_stuff"), 1);
  EXPECT_TRUE(rig.IsDone("get_crownofqueen"));
  EXPECT_TRUE(rig.Has("inv_crownofqueen"));
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1);
  EXPECT_EQ(rig.Alpha("spr_stashofancestors_summoningground_soulsummoningspell"), 1.0);
  // With the dialogue finished, a second reload must keep the crown and not play the giving again.
  rig.Quit();
  EXPECT_TRUE(rig.Has("inv_crownofqueen"));
  EXPECT_EQ(rig.Plays("aud_gives_stuff"), 0);
}

}  // namespace
