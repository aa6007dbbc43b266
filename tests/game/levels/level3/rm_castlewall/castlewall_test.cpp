// The castle wall played by injected input on the injected clock: the first
// entry's zoom, the statue in every order of its items, the levers and the
// knobs, the caretaker near and the mace's blow, the return from the
// plunderers' story, the picklock and the collapse, the stream's and the
// gazebo's completion, the scenes saved half-way, and the bad inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level3/rm_castlewall/castlewall_moves.h"
#include "support/room/room_test_base.h"

namespace {

using testing_support::BuildMace;
using testing_support::CastleWallFirstTickSetup;
using testing_support::CastleWallSetup;
using testing_support::DropOn;
using testing_support::RoomChapterRig;

constexpr const char* kRoom = "rm_castlewall";
// `see_animcaretaker_1` belongs here: with the three uses set and this event missing, the room
// would start the caretaker's appearance at Open and disturb the test that follows.
const std::vector<const char*> kStatueBroken = {"get_agateheart",  "get_stoneheart",
                                                "get_protectiveribbon", "use_agateheart",
                                                "use_stoneheart",  "use_protectiveribbon",
                                                "see_animcaretaker_1"};

// Googletest builds a new fixture for each test, so every test gets its own rig and no event, item
// or sound count passes from one to the next.
class CastleWallTest : public testing_support::RoomTestBase {
 protected:
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  bool Tasked(const std::string& task) const {
    return std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end();
  }
  double Scale() { return rig_.Num(kRoom, platform::Num::scale_x); }
  std::string TaskNow() { return rig_.world().record().task_current; }

  RoomChapterRig rig_{CastleWallSetup()};
};

// The checks fall at 0.4, 1.35, 2.15 and 3.15 seconds after the room opens: still at scale 1,
// zoomed in to 1.35, held there, and back at 1. This test needs the setup with no settle, since
// the usual 3.5 seconds would run past the whole scene.
TEST(CastleWallFirstEntryTest, TheLockTheWaitTheZoomTheHoldAndBackThenTheTaskAndMusic) {
  RoomChapterRig rig{CastleWallFirstTickSetup()};
  rig.Begin();
  // The room opens a few ticks after the start: the timeline counts from there.
  for (int tick = 0; tick < 120 && !rig.IsDone("opn_castlewall"); ++tick) rig.Wait(RoomChapterRig::kTick / 2.0);
  // The loop above gives up after 120 half ticks, so a room that never opens fails here and does
  // not hang the test.
  EXPECT_TRUE(rig.IsDone("opn_castlewall"));
  EXPECT_TRUE(rig.IsDone("beg_level3"));
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Plays("aud_zoom_start_lvl"), 1);
  const auto scale = [&] { return rig.Num(kRoom, platform::Num::scale_x); };
  rig.Wait(0.4);
  EXPECT_DOUBLE_EQ(scale(), 1.0) << "the wait before the zoom";
  // The time since opening is now 0.4 + 0.95 = 1.35 seconds, which only happens to equal the
  // expected scale.
  rig.Wait(0.95);
  EXPECT_NEAR(scale(), 1.35, 1e-6) << "zoomed in";
  rig.Wait(0.8);
  EXPECT_NEAR(scale(), 1.35, 1e-6) << "held";
  EXPECT_FALSE(rig.InputFree());
  // The task is set only once the zoom is over and the input is free again, so during the hold
  // there must be none.
  EXPECT_EQ(rig.world().record().task_current, "none");
  rig.Wait(1.0);
  EXPECT_DOUBLE_EQ(scale(), 1.0) << "zoomed out";
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.world().record().task_current, "task3_1");
  EXPECT_EQ(rig.Plays("aud_tension2_mus"), 1);

  // Sound counts start again with the restarted game, so zero below means that the zoom did not
  // play a second time.
  rig.Quit();
  EXPECT_EQ(rig.Plays("aud_zoom_start_lvl"), 0) << "once only";
  EXPECT_TRUE(rig.InputFree());
}

// The fields hold inventory names, and the test derives the rest from them by dropping the four
// characters of "inv_".
struct StatueOrder {
  const char* first;
  const char* second;
  const char* third;
};

class CastleWallStatueTest : public testing::TestWithParam<StatueOrder> {};

// After the third drop the checks fall at 0.5, 1.5, 3.5, 4.5 and 7.5 seconds: explosion running,
// statue gone with the zone still open, item marked and zone closed, caretaker's zoom begun,
// caretaker's event set.
TEST_P(CastleWallStatueTest, OnlyTheThirdItemBreaksTheStatueThenTheZoneClosesAndTheCaretakerComes) {
  const StatueOrder order = GetParam();
  RoomChapterRig rig{CastleWallSetup()};
  rig.BeginSaved({});
  testing_support::GiveStatueItems(rig);
  rig.OpenZone("statue");
  // For example "inv_stoneheart" becomes "stoneheart" and then "obj_statue_use_stoneheart".
  const auto place = [](const char* item) {
    return std::string("obj_statue_use_") + std::string(item).substr(4);
  };
  // Either of the first two items is marked as used by itself and must leave the statue whole,
  // whichever two they are.
  for (const char* item : {order.first, order.second}) {
    DropOn(rig, item, place(item));
    EXPECT_TRUE(rig.IsDone("use_" + std::string(item).substr(4))) << item;
    EXPECT_TRUE(rig.Exists("spr_statue_st_unbroken")) << item;
  }
  const std::string last = "use_" + std::string(order.third).substr(4);
  // The short settle stops in the middle of the explosion; with the default of 3 seconds the late
  // marking could not be seen.
  DropOn(rig, order.third, place(order.third), 0.5);
  EXPECT_FALSE(rig.IsDone(last)) << "marked at the explosion's end";
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Exists("spr_statue_st_unbroken"));
  EXPECT_EQ(rig.Plays("aud_crash_statue"), 1);
  EXPECT_EQ(rig.OpenZoneName(), std::optional<std::string>("zz_statue")) << "the video plays";
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone(last));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  // The zone's closing and the caretaker's appearance run one after the other, so at this moment
  // the zone is shut but his event is not yet set.
  EXPECT_FALSE(rig.IsDone("see_animcaretaker_1"));
  rig.Wait(1.0);
  EXPECT_EQ(rig.Plays("aud_zoom_caretaker"), 1) << "after the zone's closing";
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone("see_animcaretaker_1"));
  EXPECT_TRUE(rig.InputFree());

  // After the restart nothing is animated: the room and the zone must take their broken look from
  // the saved events alone, and both things the statue hid must be open to a click.
  rig.Quit();
  EXPECT_EQ(rig.Alpha("spr_castlewall_statue_broken"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_castlewall_statue_unbroken"));
  EXPECT_EQ(rig.Alpha("anm_castlewall_caretaker_static"), 1.0);
  rig.OpenZone("statue");
  EXPECT_EQ(rig.Alpha("spr_statue_st_broken"), 1.0);
  EXPECT_FALSE(rig.Exists("spr_statue_st_unbroken"));
  EXPECT_TRUE(rig.Reachable("spr_statue_macefire"));
  EXPECT_TRUE(rig.Reachable("spr_statue_copperknob"));
}

// Three items have 3 x 2 x 1 = 6 orders, and all of them are listed, so each item is the breaking
// one twice.
INSTANTIATE_TEST_SUITE_P(
    SixOrders, CastleWallStatueTest,
    testing::Values(StatueOrder{"inv_agateheart", "inv_stoneheart", "inv_protectiveribbon"},
                    StatueOrder{"inv_agateheart", "inv_protectiveribbon", "inv_stoneheart"},
                    StatueOrder{"inv_stoneheart", "inv_agateheart", "inv_protectiveribbon"},
                    StatueOrder{"inv_stoneheart", "inv_protectiveribbon", "inv_agateheart"},
                    StatueOrder{"inv_protectiveribbon", "inv_agateheart", "inv_stoneheart"},
                    StatueOrder{"inv_protectiveribbon", "inv_stoneheart", "inv_agateheart"}));

// Two items share one opening, and a case names which is dropped first. `reached` holds the events
// the zone needs before it can be opened and used.
struct PairCase {
  const char* zone;
  const char* first;
  const char* second;
  const char* opening;  // its animation
  const char* sound;
  const char* freed;  // the pick-up it frees
  std::vector<const char*> reached;
};

class CastleWallPairTest : public testing::TestWithParam<PairCase> {};

// The second drop is looked at twice: after 1.2 seconds the sound has played but the item is not
// marked, and after 2.7 seconds it is marked and the pick-up behind can be reached.
TEST_P(CastleWallPairTest, TheFirstDoesNothingMoreAndTheSecondPlaysTheOpening) {
  const PairCase c = GetParam();
  RoomChapterRig rig{CastleWallSetup()};
  rig.BeginSaved({});
  rig.Reached({c.reached.begin(), c.reached.end()});
  // The items are put into the bar and marked as taken by hand, because the `reached` events do
  // not include picking them up.
  rig.Run([&] {
    for (const char* item : {c.first, c.second}) {
      rig.hubs().interface.InventoryItemAdd(item, {.object = ""});
      rig.MarkTaken(item);
    }
  });
  rig.Wait(1.0);
  rig.OpenZone(c.zone);
  const std::string zone = c.zone;
  // The zone is part of the name here: "inv_copperknob" in "wall3" gives
  // "obj_wall3_use_copperknob".
  const auto place = [&](const char* item) {
    return "obj_" + zone + "_use_" + std::string(item).substr(4);
  };
  DropOn(rig, c.first, place(c.first));
  EXPECT_TRUE(rig.IsDone("use_" + std::string(c.first).substr(4)));
  // No sound and no reachable pick-up after one item shows that the opening waits for both.
  EXPECT_EQ(rig.Plays(c.sound), 0);
  EXPECT_FALSE(rig.Reachable(c.freed));
  DropOn(rig, c.second, place(c.second), 1.2);
  EXPECT_EQ(rig.Plays(c.sound), 1);
  EXPECT_FALSE(rig.IsDone("use_" + std::string(c.second).substr(4))) << "set after the opening";
  rig.Wait(1.5);
  EXPECT_TRUE(rig.IsDone("use_" + std::string(c.second).substr(4)));
  EXPECT_EQ(rig.Alpha(c.opening), 1.0);
  EXPECT_TRUE(rig.Reachable(c.freed));
}

// `clk_afterhoplunderersstory` closes this list so that the scene of the return from the story is
// already over; with the win alone it would play at Open.
const std::vector<const char*> kWallOpen = {"get_macefire",    "get_macefastening",
                                            "get_weakeningmace", "see_animcaretaker_2",
                                            "use_weakeningmace", "win_hoplunderersstory",
                                            "clk_afterhoplunderersstory"};

// Each pair is run in both orders, and the two orders name different pick-ups, so together they
// check the ribbon and the file behind the levers, and the screwdriver and the medallion behind
// the knobs.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, CastleWallPairTest,
    testing::Values(
        PairCase{"gazebo", "inv_leftlever", "inv_rightlever3", "anm_gazebo_lever_open",
                 "aud_metal_slide", "spr_gazebo_protectiveribbon", {"see_opengazebo"}},
        PairCase{"gazebo", "inv_rightlever3", "inv_leftlever", "anm_gazebo_lever_open",
                 "aud_metal_slide", "spr_gazebo_file3", {"see_opengazebo"}},
        PairCase{"wall3", "inv_copperknob", "inv_bronzeknob", "anm_wall3_knob_open",
                 "aud_stash_open", "spr_wall3_screwdriver3", kWallOpen},
        PairCase{"wall3", "inv_bronzeknob", "inv_copperknob", "anm_wall3_knob_open",
                 "aud_stash_open", "spr_wall3_rheasmedallion", kWallOpen}));

// The pedal is never clicked: one click on the picklock must bring both items, mark `get_pedal`
// and remove the pedal's picture from the room.
TEST_F(CastleWallTest, ThePicklockTakenWithThePedalThereGivesBothWithTwoSounds) {
  rig_.BeginSaved({"get_statuenameplate", "use_statuenameplate"});
  rig_.OpenZone("statue");
  // The count before the click is subtracted, so pick-up sounds from the start of the game cannot
  // make up the two.
  const int sounds = rig_.Plays("aud_get_inv_sfx");
  ASSERT_TRUE(rig_.Reachable("spr_statue_picklock"));
  rig_.Click("spr_statue_picklock", 2.0);
  EXPECT_TRUE(rig_.Has("inv_picklock"));
  EXPECT_TRUE(rig_.Has("inv_pedal"));
  EXPECT_TRUE(rig_.IsDone("get_pedal"));
  EXPECT_EQ(rig_.Plays("aud_get_inv_sfx") - sounds, 2);
  EXPECT_FALSE(rig_.Exists("spr_castlewall_statue_pedal"));
}

// The medallion and the picklock are left out on purpose: one test checks that the door takes the
// medallion itself, and the other adds both events on its own.
std::vector<const char*> BeforeTheDoor() {
  std::vector<const char*> done = kWallOpen;
  for (const char* e : {"use_copperknob", "use_bronzeknob", "get_screwdriver3", "get_statuenameplate",
                        "use_statuenameplate", "get_pedal"})
    done.push_back(e);
  return done;
}

// Nothing clicks the medallion. The drop on the door must save it first, because the zone that
// holds it closes for good right after.
TEST_F(CastleWallTest, ThePicklockTakesTheMedallionFirstThenTheWallClosesAndCollapses) {
  const std::vector<const char*> done = BeforeTheDoor();
  rig_.BeginSaved({});
  rig_.Reached({done.begin(), done.end()});
  rig_.Give({"inv_picklock"});
  rig_.OpenZone("wall3");
  ASSERT_FALSE(rig_.IsDone("get_rheasmedallion"));
  // A tenth of a second is enough to see the medallion taken, while the door's own event is
  // checked only 1.5 seconds later.
  DropOn(rig_, "inv_picklock", "obj_wall3_use_picklock", 0.1);
  EXPECT_TRUE(rig_.IsDone("get_rheasmedallion")) << "taken before anything else";
  rig_.Wait(1.5);
  EXPECT_TRUE(rig_.IsDone("use_picklock"));
  EXPECT_TRUE(rig_.Has("inv_rheasmedallion"));
  EXPECT_FALSE(rig_.OpenZoneName().has_value());
  EXPECT_FALSE(rig_.Exists("gzz_castlewall_wall3"));
  EXPECT_EQ(rig_.Plays("aud_zz_wall_collapse_voc"), 1);
  EXPECT_EQ(rig_.Alpha("spr_castlewall_wall3_door_open"), 1.0);
  EXPECT_TRUE(rig_.Takes("grm_castlewall_plunderershall"));
}

// `stops` is how often the collapse's voice is cut off: once when the player skips, never when the
// scene runs to its end.
struct CollapseCase {
  bool skip;
  int stops;
};

class CastleWallCollapseTest : public testing::TestWithParam<CollapseCase> {};

// A saved game cut short after the door: the collapse plays again at Open.
TEST_P(CastleWallCollapseTest, SkippedOrWatchedTheWallFallsOnceAndTheHallOpens) {
  // `use_picklock` is set and `see_collapse` is not, which is what makes the room start the scene
  // at Open.
  std::vector<const char*> done = BeforeTheDoor();
  done.push_back("get_rheasmedallion");
  done.push_back("get_picklock");
  done.push_back("use_picklock");
  RoomChapterRig rig{CastleWallSetup()};
  rig.BeginSaved({});
  rig.Reached({done.begin(), done.end()});
  EXPECT_EQ(rig.Plays("aud_zz_wall_collapse_voc"), 1);
  // Both ways must end in the same state: the event set, the hall on screen and the voice played
  // once.
  if (GetParam().skip) {
    ASSERT_TRUE(rig.Click("obj_int_dialog_video_skip", 1.0));
  } else {
    rig.Wait(6.0);
  }
  EXPECT_EQ(rig.SoundLines("stop", "aud_zz_wall_collapse_voc"), GetParam().stops);
  EXPECT_TRUE(rig.IsDone("see_collapse"));
  rig.Wait(2.0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_plunderershall");
  // The value is read from the castle wall after the hall has become the current room, so it shows
  // that the dark colour is not reset on leaving.
  EXPECT_EQ(rig.Num(kRoom, platform::Num::color_r), 0.0) << "the wall stays dark";
  EXPECT_EQ(rig.Plays("aud_zz_wall_collapse_voc"), 1);
}

INSTANTIATE_TEST_SUITE_P(SkipAndWatch, CastleWallCollapseTest,
                         testing::Values(CollapseCase{true, 1}, CollapseCase{false, 0}));

// The statue's gate is shown to be reachable before the mace is built, so that its absence
// afterwards is the work of the approach.
TEST_F(CastleWallTest, TheMaceBuiltHereBringsTheCaretakerNearAndHidesTheGates) {
  rig_.BeginSaved({});
  rig_.Reached({kStatueBroken.begin(), kStatueBroken.end()});
  ASSERT_TRUE(rig_.Reachable("gzz_castlewall_statue"));
  BuildMace(rig_);
  EXPECT_TRUE(rig_.IsDone("see_animcaretaker_2"));
  EXPECT_EQ(rig_.Plays("aud_danger_moment1_mus"), 1);
  EXPECT_TRUE(rig_.InputFree());
  // The gates are tested for a click and not for existence, since they are only hidden here and
  // come back after the story.
  for (const char* gate : {"gzz_castlewall_statue", "gzz_castlewall_stream", "gzz_castlewall_gazebo"})
    EXPECT_FALSE(rig_.Reachable(gate)) << gate;
  EXPECT_TRUE(rig_.Reachable("obj_castlewall_use_weakeningmace"));
  EXPECT_FALSE(rig_.Exists("anm_castlewall_caretaker_static"));
}

// The same drop is made twice, first with a zone open, where it must change nothing, then in the
// bare room, where it must strike.
TEST_F(CastleWallTest, TheMaceIsRefusedWithAZoneOpenAndStrikesTheCaretakerOtherwise) {
  std::vector<const char*> done = kStatueBroken;
  // Without `see_animcaretaker_2` the mace's event would start the caretaker's approach at Open,
  // and the drops would fall into that scene.
  for (const char* e : {"get_macefire", "get_macefastening", "get_weakeningmace", "see_animcaretaker_2"})
    done.push_back(e);
  rig_.BeginSaved({});
  rig_.Reached({done.begin(), done.end()});
  rig_.Give({"inv_weakeningmace"});
  // The caretaker near hides the zones' gates, so the stream is entered directly and not by a
  // click.
  rig_.GotoSubRoom("zz_stream");
  rig_.Wait(2.0);
  DropOn(rig_, "inv_weakeningmace", "obj_castlewall_use_weakeningmace");
  EXPECT_FALSE(rig_.IsDone("use_weakeningmace"));
  EXPECT_TRUE(rig_.Has("inv_weakeningmace"));
  rig_.CloseZone();

  // At 0.3 seconds the mace has left the bar and the caretaker's near figure is invisible while
  // the blow plays; the event and the move to the story are checked 3 seconds later.
  DropOn(rig_, "inv_weakeningmace", "obj_castlewall_use_weakeningmace", 0.3);
  EXPECT_FALSE(rig_.Has("inv_weakeningmace"));
  EXPECT_EQ(rig_.Alpha("anm_castlewall_caretaker_near"), 0.0);
  EXPECT_EQ(rig_.Plays("aud_use_weakeningmace"), 1);
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.IsDone("use_weakeningmace"));
  EXPECT_EQ(rig_.CurrentRoom(), "ho_hoplunderersstory");
}

// The win is saved but `clk_afterhoplunderersstory` is not, so the room itself has to play the
// return, set that event and give the new task.
TEST_F(CastleWallTest, BackFromTheStoryTheTaskOnceAndTheGatesBackWithTheWalls) {
  std::vector<const char*> done = kStatueBroken;
  for (const char* e : {"get_macefire", "get_macefastening", "get_weakeningmace",
                        "see_animcaretaker_2", "use_weakeningmace", "win_hoplunderersstory"})
    done.push_back(e);
  rig_.BeginSaved({});
  rig_.Reached({done.begin(), done.end()});
  EXPECT_TRUE(rig_.IsDone("clk_afterhoplunderersstory"));
  EXPECT_EQ(TaskNow(), "task3_2");
  EXPECT_EQ(rig_.Plays("aud_danger_2_mus"), 1);
  EXPECT_TRUE(rig_.InputFree());
  for (const char* gate : {"gzz_castlewall_statue", "gzz_castlewall_wall3"})
    EXPECT_TRUE(rig_.Reachable(gate)) << gate;
  EXPECT_FALSE(rig_.Exists("anm_castlewall_caretaker_near"));
  // The event set by the first return is now in the save, so the music must stay silent; the count
  // began again at the restart, and zero means not played.
  rig_.Quit();
  EXPECT_EQ(rig_.Plays("aud_danger_2_mus"), 0) << "once only";
  EXPECT_TRUE(rig_.Reachable("gzz_castlewall_wall3"));
}

// The screwdriver, both levers and the pick-ups are all done in this save, and still the zone must
// open and its gate must stay. Only under the expedition does the gazebo close for good.
TEST_F(CastleWallTest, TheGazeboNeverCompletesInTheStory) {
  rig_.BeginSaved({"see_opengazebo", "get_statuenameplate", "get_macefastening",
                   "get_protectiveribbon", "get_file3", "get_leftlever", "use_leftlever",
                   "use_rightlever3", "get_screwdriver3", "use_screwdriver3"});
  rig_.OpenZone("gazebo");
  EXPECT_EQ(rig_.OpenZoneName(), std::optional<std::string>("zz_gazebo"));
  EXPECT_TRUE(rig_.Reachable("spr_gazebo_note")) << "its note stays readable";
  rig_.CloseZone();
  EXPECT_TRUE(rig_.Reachable("gzz_castlewall_gazebo"));
}

// The first opening sets `see_opengazebo`; the second must find it and show the clown in the final
// state, with the sound count still at one.
TEST_F(CastleWallTest, TheGazeboPlaysItsOpeningOnceAndStandsOpenAfter) {
  rig_.BeginSaved({});
  rig_.OpenZone("gazebo");
  EXPECT_TRUE(rig_.IsDone("see_opengazebo"));
  EXPECT_EQ(rig_.Plays("aud_see_opengazebo"), 1);
  rig_.CloseZone();
  rig_.OpenZone("gazebo");
  EXPECT_EQ(rig_.Plays("aud_see_opengazebo"), 1);
  EXPECT_EQ(rig_.Alpha("anm_gazebo_clown"), 1.0);
}

// `last_click` is the pick-up left after the piece, or null when the piece itself is the last
// thing in the zone.
struct StreamCase {
  std::vector<const char*> done;
  const char* last_click;  // after the piece's
};

class CastleWallStreamTest : public testing::TestWithParam<StreamCase> {};

// Completion needs both the piece and the pick-ups, so the zone must close on whichever comes last
// and not before.
TEST_P(CastleWallStreamTest, TheStreamCompletesOnlyWithPieceThirteen) {
  const StreamCase c = GetParam();
  RoomChapterRig rig{CastleWallSetup()};
  rig.BeginSaved({});
  rig.Reached({c.done.begin(), c.done.end()});
  rig.OpenZone("stream");
  ASSERT_TRUE(rig.Reachable("spr_stream_collect2"));
  rig.Click("spr_stream_collect2", 2.5);
  // While the stone heart still lies there, taking the piece must leave both the zone and its gate
  // in place.
  if (c.last_click) {
    EXPECT_TRUE(rig.OpenZoneName().has_value()) << "one pick-up still lies there";
    EXPECT_TRUE(rig.Exists("gzz_castlewall_stream"));
    ASSERT_TRUE(rig.Reachable(c.last_click));
    rig.Click(c.last_click, 2.0);
  }
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_13"));
  EXPECT_FALSE(rig.OpenZoneName().has_value());
  EXPECT_FALSE(rig.Exists("gzz_castlewall_stream"));
  // The room has its own picture of the piece, apart from the one in the zone, and it has to go
  // too.
  EXPECT_FALSE(rig.Exists("spr_castlewall_stream_collect2"));
}

// The first case leaves the stone heart for the end; the second has it taken already, so the click
// on the piece alone closes the stream.
INSTANTIATE_TEST_SUITE_P(
    EitherOrder, CastleWallStreamTest,
    testing::Values(StreamCase{{"get_net3", "use_net3", "get_ipcrustaceanhouse", "get_leftlever"},
                               "spr_stream_stoneheart"},
                    StreamCase{{"get_net3", "use_net3", "get_ipcrustaceanhouse", "get_leftlever",
                                "get_stoneheart"},
                               nullptr}));

// `done` holds what triggers a scene but not the event the scene sets at its end, as in a game
// closed halfway through.
struct PendingCase {
  const char* name;
  std::vector<const char*> done;
  const char* starts;  // its event, once its scene has run
  double wait;
};

class CastleWallPendingTest : public testing::TestWithParam<PendingCase> {};

// The missing event is the only sign that the scene is still owed, so finding it set after the
// wait shows that the room started the scene without any input.
TEST_P(CastleWallPendingTest, SavedBeforeItsEventTheSceneStartsAtOpen) {
  const PendingCase c = GetParam();
  RoomChapterRig rig{CastleWallSetup()};
  rig.BeginSaved({});
  rig.Reached({c.done.begin(), c.done.end()});
  rig.Wait(c.wait);
  EXPECT_TRUE(rig.IsDone(c.starts)) << c.name;
  // A scene started from a save must not reach for objects that the room no longer has.
  EXPECT_EQ(testing_support::RoomObjectTraces(rig), 0);
}

// The approach case includes `see_animcaretaker_1`, or the appearance would be owed as well. The
// return waits 0 seconds because its event is already set when the room has settled, while the
// collapse needs 6 to run out.
INSTANTIATE_TEST_SUITE_P(
    FourScenes, CastleWallPendingTest,
    testing::Values(
        PendingCase{"appearance",
                    {"use_agateheart", "use_stoneheart", "use_protectiveribbon"},
                    "see_animcaretaker_1",
                    1.0},
        PendingCase{"approach",
                    {"use_agateheart", "use_stoneheart", "use_protectiveribbon",
                     "see_animcaretaker_1", "get_weakeningmace"},
                    "see_animcaretaker_2",
                    1.0},
        PendingCase{"return", {"use_weakeningmace", "win_hoplunderersstory"},
                    "clk_afterhoplunderersstory", 0.0},
        PendingCase{"collapse", {"use_picklock"}, "see_collapse", 6.0}),
    [](const testing::TestParamInfo<PendingCase>& info) { return std::string(info.param.name); });

// An object can exist and still be covered by another, so each one is asked for through the hit
// test with its own zone open.
TEST_F(CastleWallTest, EveryPlaceAndPickUpTakesAClickThroughTheHitTest) {
  rig_.BeginSaved({});
  for (const char* gate : {"gzz_castlewall_statue", "gzz_castlewall_stream", "gzz_castlewall_gazebo"})
    EXPECT_TRUE(rig_.Reachable(gate)) << gate;
  const std::vector<std::pair<const char*, std::vector<const char*>>> zones = {
      {"statue",
       {"spr_statue_net3", "obj_statue_hh_agateheart", "obj_statue_hh_stoneheart",
        "obj_statue_hh_protectiveribbon", "obj_statue_use_statuenameplate"}},
      {"stream", {"spr_stream_stoneheart", "obj_stream_use_net3", "spr_stream_collect2"}},
      {"gazebo",
       {"spr_gazebo_macefastening", "obj_gazebo_use_leftlever", "obj_gazebo_use_rightlever3",
        "obj_gazebo_use_screwdriver3"}}};
  // Each zone is closed again before the next is opened, because the gates are clicked in the room
  // itself.
  for (const auto& [zone, objects] : zones) {
    rig_.OpenZone(zone);
    for (const char* object : objects) EXPECT_TRUE(rig_.Reachable(object)) << object;
    rig_.CloseZone();
  }
}

// The hint holds the input: it is still locked 0.1 seconds after the click and free again by 1.6.
// The click lands on the `hh` place, while the text shown is that of the matching `use` place.
TEST_F(CastleWallTest, AWrongClickPlaysItsHintAndText) {
  rig_.BeginSaved({});
  Spy();
  rig_.OpenZone("statue");
  rig_.Click("obj_statue_hh_stoneheart", 0.1);
  EXPECT_FALSE(rig_.InputFree());
  rig_.Wait(1.5);
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_TRUE(Shown("bbt_statue_use_stoneheart"));
  EXPECT_GE(rig_.Plays("audio/level1/aud_glow"), 1);
}

// There are two faults in one run: a drop on an object that takes nothing, where the item must
// stay in the bar, and a use whose animation is gone.
TEST_F(CastleWallTest, ADropNothingTakesAndAMissingAnimationLoseNothing) {
  rig_.BeginSaved({});
  rig_.Give({"inv_net3"});
  rig_.OpenZone("stream");
  DropOn(rig_, "inv_net3", "spr_stream_stoneheart");
  EXPECT_TRUE(rig_.Has("inv_net3"));
  EXPECT_FALSE(rig_.IsDone("use_net3"));
  // The animation is deleted with the zone already open and just before the drop, so the use
  // itself is what meets the gap. It must still set its event, free the input and uncover the
  // lever.
  rig_.Run([&] { rig_.scene().Delete("anm_stream_use_net3"); });
  DropOn(rig_, "inv_net3", "obj_stream_use_net3");
  EXPECT_TRUE(rig_.IsDone("use_net3"));
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_TRUE(rig_.Reachable("spr_stream_leftlever"));
  // The gap has to be reported in the log as well, so that missing data does not pass unnoticed.
  EXPECT_GE(rig_.LogCount("no animation 'anm_stream_use_net3'"), 1);
}

}  // namespace
