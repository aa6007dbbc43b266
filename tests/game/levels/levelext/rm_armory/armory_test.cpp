// The armory on the game's assets: the first entry, the niche in both
// orders, the chronicle's scroll in any order with the crystal and the wheel
// laid on it, the quake once, the valve refused before the chronicle is done
// and then into the rings and back, the coat of arms with the sand, and the
// tower passage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_armory/armory_setup.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::ArmorySetup;
using testing_support::RoomChapterRig;

// CurrentRoom is compared with this name once the valve or the gate below has led into the rings.
constexpr const char* kRings = "mg_mgthingsofancestors";
constexpr const char* kRingsGate = "gmg_armory_mgthingsofancestors";
constexpr const char* kChronicleGate = "gzz_armory_kinchronicle";
constexpr const char* kValvePlace = "obj_kinchronicle_use_valve4";
constexpr const char* kCoat = "spr_mgthingsofancestors_familycoatofarms";
constexpr const char* kPickUp = "aud_get_inv_sfx";
// The three uses that open the scroll, without get_ladderwheel and get_magiccrystal. A test that
// starts from this list finds the scroll open with the wheel and the crystal both still to be
// taken.
const std::vector<std::string> kChronicleDone = {"use_scroll4", "use_needle", "use_ancestorsblood"};

// The fixture the armory tests share. A test either plays from the first entry through rig or
// calls Reached with a list of done events and goes on from there, which saves it the drags that
// come before.
class ArmoryTest : public testing_support::TaskNotingRoomTest {
 protected:
  ArmoryTest() : TaskNotingRoomTest(ArmorySetup()) {}
  // The video counts as shown while its skip button can be seen. A button that is not in the scene
  // gives false, so the check also works before a video has played and after it has gone.
  bool VideoShown() {
    const platform::Object* o = rig.scene().Find("obj_int_dialog_video_skip");
    return o && rig.scene().EffectivelyVisible(*o);
  }
};

// No step comes before the first checks, so the fixture must have entered the room by the time a
// test body runs. The visit to the stash and back then makes a second entry, and the music count
// has to stay at 1 through it.
TEST_F(ArmoryTest, TheFirstEntryGivesItsTaskAndMusicOnceAndLocksNothing) {
  EXPECT_TRUE(rig.IsDone("opn_armory"));
  EXPECT_EQ(rig.world().record().task_current, "task4_11");
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 1);
  EXPECT_TRUE(rig.Takes("grm_armory_stashofancestors"));
  EXPECT_FALSE(rig.Takes("grm_armory_astralground"));
  EXPECT_FALSE(rig.Takes(kRingsGate));
  rig.Visit("rm_stashofancestors", "rm_armory");
  EXPECT_EQ(rig.Plays("aud_danger_1_mus"), 1);
  EXPECT_FALSE(rig.MapLocked("stashofancestors"));
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

// The zone's four events are the crest, the wheel, the key and the cube. The gate is checked after
// the third and again after the fourth, so a gate that goes too early fails as well as one that
// stays. Taking a find in the zone must also remove its small picture in the room view, as with
// spr_armory_ladder_rhea_crest.
TEST_F(ArmoryTest, TheCrestLiesFreeAndTheWheelOpensTheLadderForTheKeyAndTheCube) {
  rig.OpenZone("ladder");
  EXPECT_FALSE(rig.Takes("spr_ladder_twistedkey"));
  ASSERT_TRUE(rig.Click("spr_ladder_rheascrest", 1.5));
  EXPECT_TRUE(rig.Has("inv_rheascrest"));
  EXPECT_FALSE(rig.Exists("spr_armory_ladder_rhea_crest"));
  Use("ladderwheel", "obj_ladder_use_ladderwheel");
  EXPECT_TRUE(rig.IsDone("use_ladderwheel"));
  // The ladder's pictures must have finished changing over: the after picture is full and the
  // between picture is at zero, so the two never stay drawn over each other.
  EXPECT_EQ(rig.Alpha("spr_armory_ladder_after"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_armory_ladder_between"), 0.0);
  EXPECT_EQ(rig.Alpha("spr_armory_ladder_door_open"), 1.0);
  ASSERT_TRUE(rig.Click("spr_ladder_twistedkey", 1.5));
  EXPECT_FALSE(rig.Exists("spr_ladder_twistedkey_over"));
  EXPECT_FALSE(rig.Exists("spr_armory_ladder_twisted_key"));
  EXPECT_TRUE(rig.Exists("gzz_armory_ladder"));
  ASSERT_TRUE(rig.Click("spr_ladder_disassembledcube", 2.0));
  EXPECT_FALSE(rig.Exists("gzz_armory_ladder")) << "its four events are done";
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
}

// One order of the two uses. Items are named without a prefix because the test builds the event
// from them: rheascrest gives use_rheascrest.
struct NicheOrder {
  const char* first;
  const char* first_place;
  const char* second;
  const char* second_place;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ArmoryTest already has.
class ArmoryNicheTest : public ArmoryTest, public ::testing::WithParamInterface<NicheOrder> {};

TEST_P(ArmoryNicheTest, TheSecondHalfOpensTheNicheAndFreesTheBloodAndTheScroll) {
  const NicheOrder& o = GetParam();
  rig.OpenZone("storage");
  Use(o.first, o.first_place);
  EXPECT_TRUE(rig.IsDone("use_" + std::string(o.first)));
  // After one half there is no opening sound and no lock, and the cover still hides the blood.
  // These checks must hold for the earring and for the crest alike, since either may come first.
  EXPECT_EQ(rig.Plays("aud_hide_open2"), 0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.Takes("spr_storage_ancestorsblood"));
  EXPECT_TRUE(rig.Exists("spr_armory_storage_cover"));
  // The settle time is zero so that the test can watch the opening itself. A settle as long as the
  // first use's could run past the lock, and the InputFree check below would then miss it.
  Use(o.second, o.second_place, 0.0);
  // The use's event is set while the niche still opens under the lock.
  const std::string second = "use_" + std::string(o.second);
  // Polls in steps of 0.05 for at most 60 rounds, which is 3.0 seconds, and stops as soon as the
  // event is set. If it never is, the loop still ends and the next line reports the failure.
  for (int i = 0; i < 60 && !rig.IsDone(second); ++i) rig.Wait(0.05);
  EXPECT_TRUE(rig.IsDone(second));
  EXPECT_EQ(rig.Plays("aud_hide_open2"), 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.5);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.Takes("spr_storage_ancestorsblood"));
  EXPECT_TRUE(rig.Takes("spr_storage_iprheassummoning"));
  EXPECT_FALSE(rig.Exists("spr_armory_storage_cover"));
  EXPECT_EQ(rig.Alpha("spr_armory_storage_cover_open"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_armory_storage_earring"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_armory_storage_comb"), 1.0);
  ASSERT_TRUE(rig.Click("spr_storage_iprheassummoning", 1.5));
  EXPECT_FALSE(rig.Exists("spr_storage_scroll_patch"));
}

INSTANTIATE_TEST_SUITE_P(
    BothOrders, ArmoryNicheTest,
    ::testing::Values(NicheOrder{"rheasearring", "obj_storage_use_rheasearring", "rheascrest",
                                 "obj_storage_use_rheascrest"},
                      NicheOrder{"rheascrest", "obj_storage_use_rheascrest", "rheasearring",
                                 "obj_storage_use_rheasearring"}));

// One order of the three uses. Each name serves twice: needle gives the place
// obj_kinchronicle_use_needle and the event use_needle.
struct ScrollOrder {
  std::vector<std::string> items;
};

class ArmoryScrollTest : public ArmoryTest, public ::testing::WithParamInterface<ScrollOrder> {};

TEST_P(ArmoryScrollTest, OnlyTheLastOfTheThreeOpensTheScrollUnderTheCrystalAndTheWheel) {
  rig.OpenZone("kinchronicle");
  const std::vector<std::string>& items = GetParam().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    Use(items[i], "obj_kinchronicle_use_" + items[i], 6.0);
    EXPECT_TRUE(rig.IsDone("use_" + items[i]));
    // With three items this is false, false, true, so the sound count must read 0, 0, 1 and the
    // crystal must refuse the first two times. Checking inside the loop catches a scroll that
    // opens one use too early.
    const bool last = i + 1 == items.size();
    EXPECT_EQ(rig.Plays("aud_scroll_open"), last ? 1 : 0) << items[i];
    EXPECT_EQ(rig.Takes("spr_kinchronicle_magiccrystal"), last) << items[i];
  }
  EXPECT_TRUE(rig.InputFree());
  struct Laid {
    const char* sprite;
    double x, y;
  };
  // Both finds and their _sh sprites must hang under the same parent and stand exactly on these
  // coordinates. EXPECT_EQ allows no tolerance, so moving the layout means changing the numbers
  // here too.
  for (const Laid& l : {Laid{"spr_kinchronicle_magiccrystal", -8, -200},
                        Laid{"spr_kinchronicle_ladderwheel", 30, -158},
                        Laid{"spr_kinchronicle_magiccrystal_sh", 52, -196},
                        Laid{"spr_kinchronicle_ladderwheel_sh", 45, -156}}) {
    EXPECT_EQ(rig.scene().ParentName(l.sprite), "obj_kinchronicle_over_back") << l.sprite;
    EXPECT_EQ(rig.Num(l.sprite, Num::pos_x), l.x) << l.sprite;
    EXPECT_EQ(rig.Num(l.sprite, Num::pos_y), l.y) << l.sprite;
  }
  EXPECT_TRUE(rig.Takes("spr_kinchronicle_ladderwheel"));
  EXPECT_EQ(rig.Alpha("spr_armory_kinchronicle_scroll_open"), 1.0);
  // The note lies under the open scroll and opens no more.
  EXPECT_FALSE(rig.Input("spr_kinchronicle_note"));
  // The result is left unchecked because the click is meant to do nothing. The proof is the next
  // line, where the big note stays at zero.
  rig.Click("spr_kinchronicle_note", 1.0);
  EXPECT_EQ(rig.Alpha("spr_kinchronicle_note_big"), 0.0);
  ASSERT_TRUE(rig.Click("spr_kinchronicle_magiccrystal", 1.5));
  EXPECT_FALSE(rig.Exists("spr_kinchronicle_magiccrystal_sh"));
  EXPECT_FALSE(rig.Exists("spr_armory_kinchronicle_ball"));
}

// The three orders are rotations of one another, so each item comes first, second and last exactly
// once. That covers each possible last use without running all six orders.
INSTANTIATE_TEST_SUITE_P(EachLast, ArmoryScrollTest,
                         ::testing::Values(ScrollOrder{{"scroll4", "needle", "ancestorsblood"}},
                                           ScrollOrder{{"needle", "ancestorsblood", "scroll4"}},
                                           ScrollOrder{{"ancestorsblood", "scroll4", "needle"}}));

TEST_F(ArmoryTest, TheNoteOpensWhileTheScrollIsClosed) {
  rig.OpenZone("kinchronicle");
  ASSERT_TRUE(rig.Click("spr_kinchronicle_note", 1.0));
  EXPECT_EQ(rig.Alpha("spr_kinchronicle_note_big"), 1.0);
  EXPECT_TRUE(Shown("bbt_kinchronicle_note"));
}

// Either find may be the first, and it must leave the room still and the zone open. Only the pair
// together starts the quake.
TEST_F(ArmoryTest, TheSecondOfTheWheelAndTheCrystalShakesTheRoomOnce) {
  Reached(kChronicleDone);
  rig.OpenZone("kinchronicle");
  ASSERT_TRUE(rig.Click("spr_kinchronicle_ladderwheel", 1.5));
  EXPECT_EQ(rig.Plays("aud_see_room_quake"), 0);
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_kinchronicle"));
  // The short settle of 0.3 catches the room in the middle of the quake, while it hangs under the
  // jolting root and input is locked. After 3.0 more seconds it must be back under rm_armory, with
  // the zone closed and input free.
  ASSERT_TRUE(rig.Click("spr_kinchronicle_magiccrystal", 0.3));
  EXPECT_EQ(rig.Plays("aud_see_room_quake"), 1);
  EXPECT_EQ(rig.scene().ParentName("obj_rm_armory"), "obj_armory_jolting_root");
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_EQ(rig.scene().ParentName("obj_rm_armory"), "rm_armory");
  EXPECT_TRUE(rig.InputFree());
  // Both counts are exact, so a task or a text given twice by the quake fails here.
  EXPECT_EQ(Count(tasks_, "task4_12"), 1);
  EXPECT_EQ(Count(texts_, "bbt_armory_after_jolting"), 1);
  rig.Wait(6.0);
  EXPECT_EQ(rig.Alpha("anm_armory_static_rag"), 1.0) << "the still pictures come back";
  EXPECT_EQ(rig.Plays("aud_see_room_quake"), 1);
}

TEST_F(ArmoryTest, TheValveWaitsForTheChronicleThenLeadsIntoTheRingsAndBack) {
  rig.Give({"inv_valve4"});
  rig.OpenZone("kinchronicle");
  // The drop is expected to be refused, so its result is not asserted. What matters is that the
  // valve stays in the inventory and its event stays unset.
  rig.Drop("inv_valve4", kValvePlace, 2.0);
  EXPECT_TRUE(rig.Has("inv_valve4"));
  EXPECT_FALSE(rig.IsDone("use_valve4"));
  // The chronicle counts as done with five events: the three uses and both finds. The uses alone
  // would leave the wheel and the crystal on the scroll.
  Reached(
      {"use_scroll4", "use_needle", "use_ancestorsblood", "get_ladderwheel", "get_magiccrystal"});
  rig.OpenZone("kinchronicle");
  Use("valve4", kValvePlace, 5.0);
  EXPECT_TRUE(rig.IsDone("use_valve4"));
  EXPECT_EQ(rig.CurrentRoom(), kRings);
  ASSERT_TRUE(rig.PressSkip());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("win_mgthingsofancestors"));
  ASSERT_TRUE(rig.Click(kCoat, 3.0));
  EXPECT_EQ(rig.CurrentRoom(), "rm_armory");
  EXPECT_TRUE(rig.Has("inv_familycoatofarms"));
  EXPECT_FALSE(rig.Exists(kRingsGate));
  EXPECT_FALSE(rig.Exists(kChronicleGate));
  EXPECT_FALSE(rig.Exists("spr_armory_kinchronicle_cover"));
  EXPECT_EQ(rig.Alpha("spr_armory_kinchronicle_cover_open"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_armory_kinchronicle_valve"));
  EXPECT_FALSE(rig.Exists("spr_armory_kinchronicle_familycoatofarms"));
  // The coat of arms takes the sand still lying in the storage first.
  rig.OpenZone("storage");
  // Counting from here leaves out earlier pick-ups. The drop must add exactly one sound, for the
  // sand, while the coat of arms leaves the inventory.
  const int before = rig.Plays(kPickUp);
  ASSERT_TRUE(rig.Drop("inv_familycoatofarms", "obj_storage_use_familycoatofarms", 4.0));
  EXPECT_TRUE(rig.IsDone("get_magicsand"));
  EXPECT_TRUE(rig.Has("inv_magicsand"));
  EXPECT_FALSE(rig.Has("inv_familycoatofarms"));
  EXPECT_EQ(rig.Plays(kPickUp), before + 1);
  EXPECT_TRUE(rig.IsDone("use_familycoatofarms"));
  EXPECT_TRUE(rig.Takes("spr_storage_rulersspirit"));
  EXPECT_TRUE(rig.Takes("spr_storage_ipritualweapon"));
  EXPECT_EQ(rig.Alpha("spr_armory_storage_glass_open"), 1.0);
}

// The valve is in but the rings are not won, so the chronicle's gate has given way to the rings'
// gate. Entering the rings only starts the win event, and the cover must depend on that event
// being done.
TEST_F(ArmoryTest, BeforeTheWinTheRingsGateTakesTheValveAndTheCoverStays) {
  Reached({"use_scroll4", "use_needle", "use_ancestorsblood", "get_ladderwheel", "get_magiccrystal",
           "use_valve4"});
  EXPECT_FALSE(rig.Input(kChronicleGate));
  EXPECT_TRUE(rig.Takes(kRingsGate));
  ASSERT_TRUE(rig.Click(kRingsGate, 3.0));
  EXPECT_EQ(rig.CurrentRoom(), kRings);
  EXPECT_TRUE(rig.IsStarted("win_mgthingsofancestors"));
  rig.Quit();
  rig.GotoRoom("rm_armory");
  rig.Wait(2.0);
  EXPECT_TRUE(rig.Exists("spr_armory_kinchronicle_cover")) << "started is not won";
  EXPECT_EQ(rig.Alpha("spr_armory_kinchronicle_valve"), 1.0);
}

struct TowerCase {
  const char* name;
  bool skip;
};

class ArmoryTowerTest : public ArmoryTest, public ::testing::WithParamInterface<TowerCase> {};

// The second of the spirit and the weapon closes the storage and plays the
// passage into the astral ground.
TEST_P(ArmoryTowerTest, TheSecondOfTheSpiritAndTheWeaponPlaysThePassage) {
  // With the coat of arms used, both finds lie free and neither is taken, so the test itself
  // decides which one comes second.
  Reached({"use_familycoatofarms"});
  rig.OpenZone("storage");
  ASSERT_TRUE(rig.Click("spr_storage_rulersspirit", 1.5));
  EXPECT_FALSE(VideoShown());
  ASSERT_TRUE(rig.Click("spr_storage_ipritualweapon", 1.0));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_TRUE(VideoShown());
  EXPECT_EQ(rig.Plays("aud_4totower"), 1);
  // Skipping must stop the passage's sound once, while watching must never stop it. The watched
  // case waits 5.0 seconds on top of the click's 1.0, and both then share the 2.0 below before the
  // new room is checked.
  if (GetParam().skip) {
    ASSERT_TRUE(rig.Click("obj_int_dialog_video_skip", 1.0));
    EXPECT_EQ(rig.Stops("aud_4totower"), 1);
  } else {
    rig.Wait(5.0);
    EXPECT_EQ(rig.Stops("aud_4totower"), 0);
  }
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("see_tower"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_astralground");
  // Coming back shows that see_tower keeps the passage from playing again and that the way to the
  // astral ground, refused at the first entry, now takes a click.
  rig.GotoRoom("rm_armory");
  rig.Wait(2.0);
  EXPECT_EQ(rig.Num("rm_armory", Num::color_r), 0.0);
  EXPECT_TRUE(rig.Takes("grm_armory_astralground"));
  EXPECT_FALSE(VideoShown());
}

INSTANTIATE_TEST_SUITE_P(SkipAndWatch, ArmoryTowerTest,
                         ::testing::Values(TowerCase{"skipped", true}, TowerCase{"watched", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both finds are taken but see_tower is not done, as after a game closed between the last click
// and the end of the passage. Entering the room must start the video without a click, or the
// player would have no way on.
TEST_F(ArmoryTest, APendingPassagePlaysAtTheNextEntry) {
  Reached({"use_familycoatofarms", "get_rulersspirit", "get_ipritualweapon"});
  EXPECT_TRUE(VideoShown());
  EXPECT_EQ(rig.Plays("aud_4totower"), 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_video_skip", 3.0));
  EXPECT_EQ(rig.CurrentRoom(), "rm_astralground");
  EXPECT_TRUE(rig.IsDone("see_tower"));
}

// What a reload rebuilds from progress alone.
struct ReloadCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> done = {};
  const char* zone = "";  // opened before the reads; empty: the room view
  std::vector<const char*> shown = {};
  std::vector<const char*> gone = {};
  std::vector<const char*> taking = {};
  // Weaker than gone: an object passes if it is absent or if it is there and refuses the click.
  std::vector<const char*> not_taking = {};
};

class ArmoryReloadTest : public ArmoryTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ArmoryReloadTest, TheRoomAndItsZoneShowWhatProgressHolds) {
  const ReloadCase& c = GetParam();
  Reached(c.done);
  // Reads the first character, so zone must not be a null pointer.
  if (*c.zone) rig.OpenZone(c.zone);
  for (const char* o : c.shown) EXPECT_EQ(rig.Alpha(o), 1.0) << o;
  for (const char* o : c.gone) EXPECT_FALSE(rig.Exists(o)) << o;
  for (const char* o : c.taking) EXPECT_TRUE(rig.Takes(o)) << o;
  for (const char* o : c.not_taking) EXPECT_FALSE(rig.Exists(o) && rig.Takes(o)) << o;
  // A reload shows the end state without playing the way there. The niche and scroll_open cases
  // have their openings done, yet neither sound may be heard, whereas the same uses made by hand
  // play it once.
  EXPECT_EQ(rig.Plays("aud_hide_open2"), 0);
  EXPECT_EQ(rig.Plays("aud_scroll_open"), 0);
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

// The cases follow the player's progress. In valve the rings' gate takes clicks and the cover is
// still on; in coat_of_arms the win and the find have removed the gate, the valve and the cover.
// Fields a case leaves out keep their defaults and check nothing.
INSTANTIATE_TEST_SUITE_P(
    Progress, ArmoryReloadTest,
    ::testing::Values(
        ReloadCase{.name = "earring",
                   .done = {"use_rheasearring"},
                   .zone = "storage",
                   .shown = {"spr_armory_storage_earring", "anm_storage_use_earring",
                             "spr_armory_storage_cover"},
                   .gone = {"anm_storage_earring_hh", "obj_storage_use_rheasearring"},
                   .not_taking = {"spr_storage_ancestorsblood", "spr_storage_iprheassummoning"}},
        ReloadCase{.name = "niche",
                   .done = {"use_rheasearring", "use_rheascrest", "get_ancestorsblood"},
                   .zone = "storage",
                   .shown = {"spr_armory_storage_cover_open", "anm_storage_open_nishe"},
                   .gone = {"spr_armory_storage_cover", "spr_armory_storage_bottle"},
                   .taking = {"spr_storage_iprheassummoning"}},
        ReloadCase{.name = "two_chronicle_uses",
                   .done = {"use_scroll4", "use_needle"},
                   .zone = "kinchronicle",
                   .shown = {"anm_kinchronicle_scroll_hh"},
                   .taking = {"spr_kinchronicle_note"},
                   .not_taking = {"spr_kinchronicle_magiccrystal"}},
        ReloadCase{.name = "scroll_open",
                   .done = {"use_scroll4", "use_needle", "use_ancestorsblood", "get_ladderwheel"},
                   .zone = "kinchronicle",
                   .shown = {"anm_kinchronicle_art_anm", "obj_kinchronicle_scroll"},
                   .gone = {"spr_kinchronicle_ladderwheel_sh", "spr_armory_kinchronicle_wheel"},
                   .taking = {"spr_kinchronicle_magiccrystal"},
                   .not_taking = {"spr_kinchronicle_note"}},
        ReloadCase{
            .name = "crystal_taken",
            .done = {"use_scroll4", "use_needle", "use_ancestorsblood", "get_magiccrystal"},
            .zone = "",
            .shown = {"spr_armory_kinchronicle_scroll_open", "spr_armory_kinchronicle_wheel"},
            .gone = {"spr_armory_kinchronicle_ball"}},
        ReloadCase{.name = "valve",
                   .done = {"use_scroll4", "use_needle", "use_ancestorsblood", "get_ladderwheel",
                            "get_magiccrystal", "use_valve4"},
                   .zone = "",
                   .shown = {"spr_armory_kinchronicle_valve", "spr_armory_kinchronicle_cover"},
                   .gone = {kChronicleGate},
                   .taking = {kRingsGate}},
        ReloadCase{
            .name = "coat_of_arms",
            .done = {"use_valve4", "win_mgthingsofancestors", "get_familycoatofarms"},
            .zone = "",
            .shown = {"spr_armory_kinchronicle_cover_open"},
            .gone = {kRingsGate, "spr_armory_kinchronicle_valve", "spr_armory_kinchronicle_cover"}},
        ReloadCase{.name = "tower",
                   .done = {"get_rulersspirit", "get_ipritualweapon", "see_tower"},
                   .zone = "",
                   .taking = {"grm_armory_astralground"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
