// The castle village on the game's own assets: the intro of a new bonus
// chapter watched and skipped and played again after leaving, the bracer's
// parts, the door's seal and coat of arms in both orders, the well, the
// notice board's gate, the chain after the scene's win, the slingshot, the
// fall and the escape, the water that opens the exit, Open's pending scenes,
// the ambience by progress, and the expedition's replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/room/room_test_base.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"

namespace {

using platform::Num;
using testing_support::RoomChapterRig;

// Plays the village's story in sections, each test starting a rig of its own from the saved events
// that lead up to its section. Input is injected, and the results are read from events, inventory,
// scene parameters, the sound journal and the recorded texts and tasks. The recorder's lists
// belong to the fixture and not to the rig, so a test that loops over several rigs clears them
// before each new recording. Later tests check the entry alone: which pending scene and which
// ambience a given save brings up.
constexpr double kVideo = testing_support::kVillageVideo;
constexpr double kUse = 3.0;
constexpr const char* kRoom = "rm_castlevillage";

// Part k stands at index k - 1, and its event is the name with get_ before it. The last name is
// also that of the one inventory item which gathers all the parts.
const std::vector<std::string> kParts = {"headmansbracer15", "headmansbracer25",
                                         "headmansbracer35", "headmansbracer45",
                                         "headmansbracer55"};

class CastleVillageTest : public testing_support::RoomTestBase {
 protected:
  // Records tasks as well as texts. It is called once the game has begun, so it does not cover
  // what was shown during the start.
  void Spy(RoomChapterRig& rig) { Record(rig, {.tasks = true}); }
  bool Tasked(const std::string& task) const {
    return std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end();
  }
  // Counts repeats, for rules that say once; Shown and Tasked only tell whether something appeared
  // at all.
  int TextCount(const std::string& text) const {
    return static_cast<int>(std::count(texts_.begin(), texts_.end(), text));
  }
  // Takes bracer part `k` (1 to 5) where it lies: the notes by closing
  // their big picture, the fifth by a click.
  static void TakePart(RoomChapterRig& rig, int k) {
    // Indexed by k - 1, so k must lie between 1 and 5. For k = 4 the zone is well4 and the clicks
    // go to spr_well4_note4 and then spr_well4_note4_big.
    static const char* zones[] = {"informationboard", "informationboard", "performancearea",
                                  "well4", "well4"};
    // Holds four entries only, since the fifth part has no note; the branch on k == 5 must come
    // before this table is read.
    static const char* notes[] = {"spr_informationboard_note1", "spr_informationboard_note2",
                                  "spr_performancearea_note3", "spr_well4_note4"};
    rig.OpenZone(zones[k - 1]);
    if (k == 5) {
      rig.Click("spr_well4_headmansbracer55", 1.5);
    } else {
      rig.Click(notes[k - 1], 1.5);
      rig.Click(std::string(notes[k - 1]) + "_big", 2.0);
    }
    rig.CloseZone();
  }
  // Only a layer at exactly 1.0 counts, so one still fading in is left out. Tests may compare the
  // sum with the number of parts taken.
  static int LayersShown(RoomChapterRig& rig) {
    int n = 0;
    for (const std::string& part : kParts) n += rig.Alpha("spr_" + part) == 1.0 ? 1 : 0;
    return n;
  }
};

TEST_F(CastleVillageTest, ANewChapterOpensDarkUnderTheIntroWatchedOrSkipped) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    RoomChapterRig rig{testing_support::CastleVillageSetup()};
    // Both passes share these lists. Left uncleared, the task recorded by the watched intro would
    // satisfy the check for the skipped one.
    texts_.clear();
    tasks_.clear();
    rig.Begin();
    Spy(rig);
    EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0) << "dark under the intro";
    // Two events frame the intro: opn_castlevillage is set at entry, beg_levelext only when the
    // intro has ended. The gap between them is what marks an intro left unfinished.
    EXPECT_TRUE(rig.IsDone("opn_castlevillage"));
    EXPECT_FALSE(rig.IsDone("beg_levelext"));
    EXPECT_EQ(rig.Plays("aud_intro4_voc"), 1);
    // The shorter name also matches aud_intro4_voc, so effect and voice together give 2.
    EXPECT_EQ(rig.Plays("aud_intro4"), 2) << "effect and voice";
    // A baseline, because music may already have started with the chapter; the check further down
    // wants no addition to it.
    const int music = rig.Plays("_mus");
    if (skip)
      rig.Click("obj_int_dialog_video_skip", 1.0);
    else
      rig.Wait(testing_support::kVillageIntro);
    EXPECT_TRUE(rig.IsDone("beg_levelext"));
    EXPECT_EQ(rig.Num(kRoom, Num::color_g), 1.0);
    EXPECT_TRUE(Tasked("task4_1"));
    // A skip fades out both effect and voice, giving two stop lines. After a watched intro there
    // is nothing left to stop.
    EXPECT_EQ(rig.SoundLines("stop", "fade=0.2"), skip ? 2 : 0);
    EXPECT_GE(rig.Plays("aud_crowd_before_attack_env"), 1);
    EXPECT_EQ(rig.Plays("_mus"), music) << "no music until the headman has spoken";
    rig.Quit();
    rig.Wait(kVideo);
    EXPECT_EQ(rig.Plays("aud_intro4"), 0) << "once only";
  }
}

TEST_F(CastleVillageTest, LeavingDuringTheIntroPlaysItAgainAtTheNextEntry) {
  RoomChapterRig rig{testing_support::CastleVillageSetup()};
  rig.Begin();
  ASSERT_FALSE(rig.IsDone("beg_levelext"));
  // Closing before beg_levelext is set leaves the intro pending. The count of 1 afterwards belongs
  // to the new run alone, as the counts start again with the game.
  rig.Quit();
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 0.0);
  EXPECT_EQ(rig.Plays("aud_intro4_voc"), 1);
  rig.Wait(testing_support::kVillageIntro);
  EXPECT_TRUE(rig.IsDone("beg_levelext"));
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 1.0);
}

TEST_F(CastleVillageTest, TheHeadmansFirstDialogueStartsOnceAndOffersTheBracersPlace) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  rig.BeginSaved({});
  Spy(rig);
  rig.Click("obj_castlevillage_dlg_villageheadman1_talk", 2.0);
  rig.Talk(2);
  ASSERT_TRUE(rig.IsDone("dlg_villageheadman1"));
  EXPECT_TRUE(Tasked("task4_2"));
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);
  EXPECT_FALSE(rig.Exists("obj_castlevillage_dlg_villageheadman1"));
  EXPECT_FALSE(rig.Exists("obj_castlevillage_dlg_villageheadman1_talk"));
  EXPECT_TRUE(rig.Takes("obj_castlevillage_use_headmansbracer55"));
  EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_castlevillage_villageheadman_work"));
  // Gives the figure from the dialogue time to vanish after the working one has started.
  rig.Wait(1.0);
  EXPECT_EQ(rig.Alpha("anm_castlevillage_villageheadman"), 0.0)
      << "he stands at his work only, not also where he spoke";
}

TEST_F(CastleVillageTest, TheBracersPartsInAnyOrderShowTheirLayersAndTheMemoryOnce) {
  // One order as numbered and one mixed. The second starts with the fifth part, the only one
  // without a note, and alternates between zones, so no layer can depend on an earlier part.
  for (const std::vector<int>& order : {std::vector<int>{1, 2, 3, 4, 5}, {5, 3, 1, 4, 2}}) {
    SCOPED_TRACE(order.front());
    RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
    texts_.clear();
    rig.BeginSaved({"dlg_villageheadman1"});
    Spy(rig);
    int taken = 0;
    for (int k : order) {
      TakePart(rig, k);
      ++taken;
      EXPECT_TRUE(rig.IsDone("get_" + kParts[k - 1]));
      EXPECT_TRUE(rig.Has("inv_headmansbracer55"));
      // Layers and counter must follow the number taken and not the part's own number: in the
      // mixed order part 5 comes first and must show one layer and the count 1.
      EXPECT_EQ(LayersShown(rig), taken);
      EXPECT_EQ(Counted(rig, "headmansbracer55"), std::to_string(taken));
      EXPECT_EQ(TextCount("bbt_castlevillage_interactionmemories"), taken == 5 ? 1 : 0);
    }
    const std::vector<std::string> items = rig.Items();
    // Five parts must still make one item, so a second part may raise the counter but may not add
    // another entry.
    EXPECT_EQ(std::count(items.begin(), items.end(), "inv_headmansbracer55"), 1);
    EXPECT_EQ(rig.LogCount("is deleted"), 0) << "the taken notes stay gone as their zones close";
  }
}

TEST_F(CastleVillageTest, AReloadWithThreePartsShowsThreeLayersAndNoMemory) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  // Parts 1, 3 and 5 leave gaps on purpose: the layers must be restored from each part's event and
  // not filled up from the first. In the room's view of the board, note 1 must be gone and note 2
  // still there.
  rig.BeginSaved({"dlg_villageheadman1", "get_headmansbracer15", "get_headmansbracer35",
                  "get_headmansbracer55"});
  Spy(rig);
  EXPECT_TRUE(rig.Has("inv_headmansbracer55"));
  EXPECT_EQ(LayersShown(rig), 3);
  EXPECT_EQ(Counted(rig, "headmansbracer55"), "3");
  EXPECT_FALSE(Shown("bbt_castlevillage_interactionmemories"));
  EXPECT_FALSE(rig.Exists("spr_castlevillage_informationboard_headmansbracer15"));
  EXPECT_TRUE(rig.Exists("spr_castlevillage_informationboard_headmansbracer25"));
}

TEST_F(CastleVillageTest, TheBracerOnTheHeadmanHandsOverTheSealAndHeLeavesUnderTheLock) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  std::vector<std::string> done = {"dlg_villageheadman1"};
  // Fills the save with all five part events, which makes the bracer complete and ready for the
  // headman.
  for (const std::string& part : kParts) done.push_back("get_" + part);
  rig.BeginSaved(done);
  Spy(rig);
  // The long wait takes in the bracer's use and the start of the second dialogue, which Talk then
  // goes through.
  ASSERT_TRUE(rig.Drop("inv_headmansbracer55", "obj_castlevillage_use_headmansbracer55", 5.0));
  EXPECT_TRUE(rig.IsDone("use_headmansbracer55"));
  EXPECT_FALSE(rig.Has("inv_headmansbracer55"));
  rig.Talk(2);
  EXPECT_TRUE(rig.IsDone("dlg_villageheadman2"));
  EXPECT_TRUE(rig.Has("inv_woodenseal"));
  EXPECT_TRUE(Tasked("task4_3"));
  EXPECT_TRUE(Shown("bbt_castlevillage_after_dlg_villageheadman2"));
  EXPECT_FALSE(rig.Exists("anm_castlevillage_villageheadman"));
  // The handover and the departure are separate steps: the seal is already in hand, and the
  // leaving sound, the music and the release of the lock are checked only after this wait.
  rig.Wait(3.0);
  EXPECT_EQ(rig.Plays("aud_headman_leaves"), 1);
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 1) << "once the headman has left";
  EXPECT_EQ(rig.Num("obj_int_lock", Num::input), 0.0) << "input free";
}

TEST_F(CastleVillageTest, TheSealAndTheCoatOfArmsOpenTheDoorAtTheSecondInEitherOrder) {
  for (bool seal_first : {true, false}) {
    SCOPED_TRACE(seal_first);
    RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
    rig.BeginSaved({"dlg_villageheadman1", "use_headmansbracer55", "dlg_villageheadman2"});
    rig.Give({"inv_woodenseal", "inv_woodencoatofarms"});
    rig.OpenZone("performancearea");
    const std::vector<std::string> items =
        seal_first ? std::vector<std::string>{"woodenseal", "woodencoatofarms"}
                   : std::vector<std::string>{"woodencoatofarms", "woodenseal"};
    // The first of the two must change nothing at the door: no opening sound, and the flower
    // behind it still out of reach. The second brings both, whichever item it is.
    rig.Drop("inv_" + items[0], "obj_performancearea_use_" + items[0], kUse);
    EXPECT_EQ(rig.Plays("aud_cabinet_door_open"), 0);
    EXPECT_FALSE(rig.Takes("spr_performancearea_amuletflower"));
    rig.Drop("inv_" + items[1], "obj_performancearea_use_" + items[1], kUse);
    EXPECT_EQ(rig.Plays("aud_cabinet_door_open"), 1);
    EXPECT_EQ(rig.Num("anm_performancearea_open_door", Num::frame), 999.0);
    EXPECT_FALSE(rig.Exists("anm_performancearea_hh_door"));
    EXPECT_TRUE(rig.Takes("spr_performancearea_amuletflower"));
    EXPECT_TRUE(rig.Takes("spr_performancearea_bucket"));
    rig.Click("spr_performancearea_amuletflower", 1.5);
    EXPECT_TRUE(rig.Has("inv_amuletflower"));
    // With the zone closed, the room's small view of the place must match it, showing the open
    // door and no coat of arms.
    rig.CloseZone();
    EXPECT_EQ(rig.Alpha("spr_castlevillage_performancearea_door_open"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_castlevillage_performancearea_woodencoatofarms"), 0.0);
  }
}

TEST_F(CastleVillageTest, TheWellGivesTheSecateursWhoseCutShowsTheScenesGate) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  // The door's two uses are seeded, so the test begins at the well with the flower in hand.
  rig.BeginSaved({"dlg_villageheadman1", "use_woodenseal", "use_woodencoatofarms"});
  rig.Give({"inv_amuletflower"});
  rig.OpenZone("well4");
  rig.Drop("inv_amuletflower", "obj_well4_use_amuletflower", kUse);
  ASSERT_TRUE(rig.IsDone("use_amuletflower"));
  rig.Click("spr_well4_secateurs4", 1.5);
  rig.Click("spr_well4_rubber", 1.5);
  EXPECT_TRUE(rig.Has("inv_secateurs4"));
  EXPECT_TRUE(rig.Has("inv_rubber"));
  rig.CloseZone();
  // Taking the secateurs is not enough: the scene's gate stays shut until they have been used on
  // the board, which the same check shows further down.
  EXPECT_FALSE(rig.Takes("gho_castlevillage_hovillagehistory"));
  // A drop on the board's gate opens the zone and keeps the item.
  rig.Drop("inv_secateurs4", "gzz_castlevillage_informationboard", 3.0);
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_informationboard"));
  EXPECT_TRUE(rig.Has("inv_secateurs4"));
  rig.Drop("inv_secateurs4", "obj_informationboard_use_secateurs4", kUse);
  EXPECT_TRUE(rig.IsDone("use_secateurs4"));
  rig.CloseZone();
  EXPECT_TRUE(rig.Takes("gho_castlevillage_hovillagehistory"));
  EXPECT_EQ(rig.Alpha("spr_castlevillage_informationboard_green_cut"), 1.0);
}

TEST_F(CastleVillageTest, BackFromTheWonSceneTheAttackThenRobertsFirstDialogue) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  rig.BeginSaved({"dlg_villageheadman1", "use_secateurs4", "win_hovillagehistory"});
  Spy(rig);
  // The win is in the save, so the attack starts at entry without input. Its event comes after the
  // video's length, and only then is Robert's dialogue there to talk through.
  EXPECT_FALSE(rig.Exists("gho_castlevillage_hovillagehistory"));
  EXPECT_EQ(rig.Alpha("spr_castlevillage_informationboard_honote_act"), 1.0);
  EXPECT_EQ(rig.Plays("aud_4attack"), 1);
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_attack"));
  EXPECT_EQ(rig.Alpha("anm_castlevillage_people2_1"), 1.0);
  EXPECT_FALSE(rig.Exists("anm_castlevillage_people_1"));
  rig.Talk(1);
  EXPECT_TRUE(rig.IsDone("dlg_robert1"));
  EXPECT_TRUE(Tasked("task4_4"));
  EXPECT_TRUE(rig.Takes("obj_castlevillage_use_loadedslingshot"));
  EXPECT_EQ(rig.Plays("aud_danger_moment1_mus"), 1);
}

TEST_F(CastleVillageTest, TheSlingshotTheFallRobertsCoinAndTheEscapeThenTheWaterOpensTheWay) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  rig.BeginSaved({"dlg_villageheadman1", "win_hovillagehistory", "see_attack", "dlg_robert1"});
  Spy(rig);
  rig.Give({"inv_loadedslingshot"});
  // From here each step starts the next: the hit plays the fall, its end brings Robert's dialogue,
  // the dialogue gives the coin and starts the escape. The waits of kVideo let one video end
  // before its event is checked.
  ASSERT_TRUE(rig.Drop("inv_loadedslingshot", "obj_castlevillage_use_loadedslingshot", kUse));
  EXPECT_EQ(rig.Plays("aud_4falling"), 1);
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_fallingext"));
  EXPECT_TRUE(Shown("bbt_castlevillage_after_see_fallingext"));
  rig.Talk(1);
  EXPECT_TRUE(rig.IsDone("dlg_robert2"));
  EXPECT_TRUE(rig.Has("inv_grandmacoin2"));
  EXPECT_EQ(rig.Plays("aud_escapefire"), 1);
  rig.Wait(kVideo);
  EXPECT_TRUE(rig.IsDone("see_escapefire"));
  EXPECT_TRUE(Tasked("task4_5"));
  EXPECT_EQ(rig.Alpha("anm_castlevillage_fire_static"), 1.0);
  EXPECT_GE(rig.Plays("aud_rm_firedoor_env"), 1);
  EXPECT_TRUE(rig.Takes("obj_castlevillage_use_water"));

  // The water is handed over directly; filling the bucket at the well has a test of its own.
  rig.Give({"inv_water"});
  ASSERT_TRUE(rig.Drop("inv_water", "obj_castlevillage_use_water", kUse));
  EXPECT_TRUE(rig.IsDone("use_water"));
  // The fire's ambience, last heard, fades out over half a second.
  std::string last_fire;
  for (const std::string& line : rig.platform().sound().Journal())
    if (line.find("aud_rm_firedoor_env") != std::string::npos) last_fire = line;
  EXPECT_EQ(last_fire, "stop audio/levelext/aud_rm_firedoor_env.ogg fade=0.5");
  EXPECT_TRUE(rig.Takes("grm_castlevillage_pharmacyhall"));
  EXPECT_TRUE(Tasked("task4_6"));
}

TEST_F(CastleVillageTest, TheBucketGivesTheWaterAndTheWaistBagWithTwoSounds) {
  RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
  rig.BeginSaved({"dlg_villageheadman1", "win_hovillagehistory", "see_attack", "dlg_robert1",
                  "use_loadedslingshot", "see_fallingext", "dlg_robert2", "see_escapefire"});
  // Both items are given at once, but the chain has to be dropped first, as the bucket goes down
  // on it.
  rig.Give({"inv_wellchain", "inv_bucket"});
  rig.OpenZone("well4");
  // A click on the chain's place plays its reaction video and shows the chain again.
  rig.Click("obj_well4_use_wellchain", 0.5);
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_well4_wellchain_hh"));
  EXPECT_EQ(rig.Alpha("vid_well4_wellchain_hh"), 1.0);
  EXPECT_EQ(rig.Alpha("vid_well4_use_wellchain"), 0.0) << "drawn over while it plays";
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.5);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Alpha("vid_well4_use_wellchain"), 1.0);
  EXPECT_EQ(rig.Alpha("vid_well4_wellchain_hh"), 0.0);
  rig.Drop("inv_wellchain", "obj_well4_use_wellchain", 4.0);
  ASSERT_TRUE(rig.IsDone("use_wellchain"));
  // Taken after the chain is in use, so the difference counts only what the bucket brings up. It
  // must be 2, one sound each for the water and the waist bag.
  const int pickups = rig.Plays("aud_get_inv_sfx");
  rig.Drop("inv_bucket", "obj_well4_use_bucket", 5.0);
  EXPECT_TRUE(rig.IsDone("use_bucket"));
  EXPECT_TRUE(rig.Has("inv_water"));
  EXPECT_TRUE(rig.Has("inv_ipwaistbag"));
  EXPECT_EQ(rig.Plays("aud_get_inv_sfx") - pickups, 2);
}

// Open's pending scenes, each from the saved record that leaves it next.
TEST_F(CastleVillageTest, OpenResumesThePendingSceneOfTheSavedProgress) {
  struct Case {
    std::vector<std::string> done;
    const char* sound;  // what the pending scene starts with
  };
  const std::vector<std::string> bracer = {"dlg_villageheadman1", "use_headmansbracer55"};
  const std::vector<std::string> won = {"dlg_villageheadman1", "win_hovillagehistory"};
  // Takes its lists by value and returns the joined copy, so won stays as it is and can serve as
  // the start of several cases.
  auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each case stops one event short of a scene. With the win alone the attack is pending; add
  // see_attack and it is Robert's first dialogue; go on to see_fallingext and it is his second.
  const std::vector<Case> cases = {
      {bracer, "dialog_character"},
      {won, "aud_4attack"},
      {with(won, {"see_attack"}), "dialog_character"},
      {with(won, {"see_attack", "dlg_robert1", "use_loadedslingshot"}), "aud_4falling"},
      {with(won, {"see_attack", "dlg_robert1", "use_loadedslingshot", "see_fallingext"}),
       "dialog_character"},
      {with(won, {"see_attack", "dlg_robert1", "use_loadedslingshot", "see_fallingext",
                  "dlg_robert2"}),
       "aud_escapefire"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
    rig.BeginSaved(cases[i].done);
    const std::string sound = cases[i].sound;
    // For a dialogue the entry is a marker and not a sound's name: the test looks for the speaker
    // on screen instead of counting plays.
    if (sound == "dialog_character")
      EXPECT_TRUE(rig.scene().EffectivelyVisible(*rig.scene().Find("obj_int_dialog_character")));
    else
      EXPECT_EQ(rig.Plays(sound), 1);
  }
}

TEST_F(CastleVillageTest, TheAmbienceAtEntryFollowsTheStory) {
  struct Case {
    std::vector<std::string> done;
    const char* second;  // the set's second ambience; none after the water
  };
  // Each stage extends the one before, so the last save holds the whole way up to the water. The
  // copies keep the shorter lists intact for their own cases.
  const std::vector<std::string> attack = {"dlg_villageheadman1", "win_hovillagehistory",
                                           "see_attack", "dlg_robert1"};
  std::vector<std::string> fall = attack;
  fall.insert(fall.end(), {"use_loadedslingshot", "see_fallingext", "dlg_robert2",
                           "see_escapefire"});
  std::vector<std::string> water = fall;
  water.push_back("use_water");
  const std::vector<Case> cases = {{{"dlg_villageheadman1"}, "aud_crowd_before_attack_env"},
                                   {attack, "aud_crowd_after_attack_env"},
                                   {fall, "aud_rm_firedoor_env"},
                                   {water, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done.size());
    RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
    rig.BeginSaved(c.done);
    EXPECT_GE(rig.Plays("aud_castlevillage_env"), 1);
    for (const char* env : {"aud_crowd_before_attack_env", "aud_crowd_after_attack_env",
                            "aud_rm_firedoor_env"})
      EXPECT_EQ(rig.Plays(env) > 0, std::string(env) == c.second) << env;
  }
}

TEST_F(CastleVillageTest, TheExpeditionPlaysNothingOfTheRoom) {
  // Uses the setup without a saved game, the same that plays the intro in a normal start, so the
  // silence here comes from the launch as an expedition.
  RoomChapterRig rig{testing_support::CastleVillageSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  rig.Wait(kVideo);
  EXPECT_EQ(rig.Plays("aud_intro4"), 0);
  EXPECT_EQ(rig.Plays("aud_castlevillage_env"), 0);
  EXPECT_EQ(rig.Num(kRoom, Num::color_r), 1.0);
  // Even the entry's event must stay unset, and the expedition's handlers must have been loaded
  // exactly once.
  EXPECT_FALSE(rig.IsDone("opn_castlevillage"));
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
}

}  // namespace
