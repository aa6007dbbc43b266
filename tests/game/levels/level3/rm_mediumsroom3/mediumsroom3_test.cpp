// The medium's room played by injected input: the gloves with the skull,
// the spirit bound in either order, the fountain stopped by the recipe,
// the mirror's shards and the first victim's scene, the potion's ghostly
// army and Neil's dialogue, and puzzle piece 15.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level3/rm_mediumsroom3/mediumsroom3_moves.h"
#include "support/room/room_test_base.h"

namespace {

using platform::Num;
using testing_support::MediumsRoom3Setup;
using testing_support::RoomChapterRig;

// Each test gets a fresh fixture and so its own game in rig_. Tests that play several rounds build
// a local rig for each round instead, and share only the recorded texts_ and tasks_.
class MediumsRoomTest : public testing_support::RoomTestBase {
 protected:
  void Spy() { Record(rig_, {.texts = true, .tasks = true}); }
  // Counts repeats rather than mere presence, so a task given twice is told apart from one given
  // once.
  int Tasked(const std::string& task) const {
    return static_cast<int>(std::count(tasks_.begin(), tasks_.end(), task));
  }

  RoomChapterRig rig_{MediumsRoom3Setup()};
};

// One click on the gloves also takes the skull, so both get steps and both sounds must come from
// that single click.
TEST_F(MediumsRoomTest, TheGlovesTakenWithTheSkullThereGiveBothWithTwoSounds) {
  // With the ball, the bracelet and the rings all used, the spirit is gone and nothing keeps the
  // gloves out of reach.
  rig_.Begin({"use_rheasball", "use_shacklesbracelet", "use_connectingrings"});
  rig_.OpenZone("mediumstable3");
  ASSERT_TRUE(rig_.Reachable("spr_mediumstable3_alpinistsgloves"));
  // The count before the click is the base, so only the click's own sounds are measured: from 0 it
  // must reach 2.
  const int sounds = rig_.Plays("aud_get_inv_sfx");
  rig_.Click("spr_mediumstable3_alpinistsgloves", 1.0);
  EXPECT_TRUE(rig_.IsDone("get_skull"));
  EXPECT_TRUE(rig_.IsDone("get_alpinistsgloves"));
  EXPECT_EQ(rig_.Plays("aud_get_inv_sfx"), sounds + 2);
  // The room view has its own small pictures of the two items, and they must go together with the
  // items in the zone.
  EXPECT_FALSE(rig_.Exists("spr_mediumsroom3_mediumstable3_skull"));
  EXPECT_FALSE(rig_.Exists("spr_mediumsroom3_mediumstable3_alpinistsgloves"));
  // In the story the table's gate stays, whatever is done there.
  rig_.CloseZone();
  EXPECT_TRUE(rig_.Exists("gzz_mediumsroom3_mediumstable3"));
}

// Neither item is bound to be the last: whichever is dropped first only holds the spirit, and the
// other one finishes it.
TEST_F(MediumsRoomTest, TheSecondOfTheBraceletAndTheRingsKillsTheSpirit) {
  const std::vector<std::vector<std::string>> orders = {
      {"inv_shacklesbracelet", "inv_connectingrings"},
      {"inv_connectingrings", "inv_shacklesbracelet"}};
  for (const std::vector<std::string>& order : orders) {
    // A new rig for each order keeps the first round's finished steps and sound counts out of the
    // second.
    RoomChapterRig rig{MediumsRoom3Setup()};
    SCOPED_TRACE(order.front());
    rig.Begin({"use_rheasball"});
    rig.Give({"inv_shacklesbracelet", "inv_connectingrings"});
    rig.OpenZone("mediumstable3");
    // Cutting the first four characters drops the "inv_" prefix: "inv_shacklesbracelet" gives
    // "shacklesbracelet", and so the place "obj_mediumstable3_use_shacklesbracelet".
    const std::string first = "obj_mediumstable3_use_" + order[0].substr(4);
    const std::string second = "obj_mediumstable3_use_" + order[1].substr(4);
    rig.Drop(order[0], first, 3.0);
    // After one item there is no explosion, the item's animation stays in view, the spirit remains
    // and the skull cannot be reached.
    EXPECT_EQ(rig.Plays("aud_monster_expl"), 0);
    EXPECT_EQ(rig.Alpha("anm_mediumstable3_use_" + order[0].substr(4)), 1.0);
    EXPECT_TRUE(rig.Exists("anm_mediumstable3_func_static_spirite"));
    EXPECT_FALSE(rig.Reachable("spr_mediumstable3_skull"));
    // The second drop gets 5 seconds instead of 3, as the spirit's end has to play out before the
    // checks.
    rig.Drop(order[1], second, 5.0);
    EXPECT_EQ(rig.Plays("aud_monster_expl"), 1);
    EXPECT_FALSE(rig.Exists("anm_mediumstable3_func_static_spirite"));
    EXPECT_FALSE(rig.Exists("anm_mediumstable3_use_shacklesbracelet"));
    EXPECT_FALSE(rig.Exists("anm_mediumstable3_use_connectingrings"));
    EXPECT_TRUE(rig.Reachable("spr_mediumstable3_skull"));
    EXPECT_TRUE(rig.Reachable("spr_mediumstable3_alpinistsgloves"));
    // The room view follows the zone: its open animation is gone and the patch is shown in its
    // place.
    EXPECT_FALSE(rig.Exists("anm_mediumsroom3_mediumstable3_open"));
    EXPECT_EQ(rig.Num("spr_mediumsroom3_mediumstable3_patch", Num::visible), 1.0);
  }
}

// The bracelet's use comes from the save, not from a drop, so this proves that the joint step also
// counts a half restored from an earlier session.
TEST_F(MediumsRoomTest, AReloadAfterTheBraceletAloneThenTheRingsKillTheSpirit) {
  rig_.Begin({"use_rheasball", "get_shacklesbracelet", "use_shacklesbracelet"});
  rig_.OpenZone("mediumstable3");
  // The restored bracelet already stands at frame 300 when the zone opens, with the spirit still
  // fully visible beside it.
  EXPECT_EQ(rig_.Num("anm_mediumstable3_use_shacklesbracelet", Num::frame), 300.0);
  EXPECT_EQ(rig_.Alpha("anm_mediumstable3_func_static_spirite"), 1.0);
  rig_.CloseZone();
  EXPECT_EQ(rig_.Alpha("anm_mediumsroom3_mediumstable3_open"), 1.0);
  rig_.Give({"inv_connectingrings"});
  rig_.OpenZone("mediumstable3");
  rig_.Drop("inv_connectingrings", "obj_mediumstable3_use_connectingrings", 5.0);
  EXPECT_TRUE(rig_.IsDone("use_connectingrings"));
  EXPECT_EQ(rig_.Plays("aud_monster_expl"), 1);
  EXPECT_TRUE(rig_.Reachable("spr_mediumstable3_skull"));
  // The map's third screen is not the rooms' to draw.
  EXPECT_EQ(rig_.LogCount("no object"), rig_.LogCount("map: no object"));
}

// Follows the water through its three states, static1, end and static2, and then checks that a
// restart goes straight to the last one.
TEST_F(MediumsRoomTest, TheRecipeStopsTheFountainAndAReloadShowsTheStillWater) {
  rig_.Begin();
  rig_.Give({"inv_frog"});
  rig_.OpenZone("fountain3");
  EXPECT_GE(rig_.Plays("aud_zz_fountain_env"), 1);
  rig_.Drop("inv_frog", "obj_fountain3_use_frog", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_frog"));
  EXPECT_TRUE(rig_.Reachable("spr_fountain3_pruner3"));
  EXPECT_TRUE(rig_.Reachable("spr_fountain3_mirrorshard34"));
  // The settle time is only 0.1 seconds so that the sequence is caught while it still runs and
  // holds the input.
  rig_.Click("spr_fountain3_potionrecipe", 0.1);
  EXPECT_TRUE(rig_.IsDone("get_potionrecipe"));
  EXPECT_FALSE(rig_.InputFree());
  // About 1.3 seconds after the click the end video must be showing, with the still water not yet
  // visible.
  rig_.Wait(1.2);
  // The head's end: the last water shows and plays.
  EXPECT_EQ(rig_.Num("vid_fountain3_water_end", Num::visible), 1.0);
  EXPECT_EQ(rig_.Alpha("vid_fountain3_water_end"), 1.0);
  EXPECT_EQ(rig_.Num("vid_fountain3_water_static2", Num::visible), 0.0);
  // By about 4.3 seconds the sequence is over: input is back and the still water has replaced the
  // end video.
  rig_.Wait(3.0);
  EXPECT_TRUE(rig_.InputFree());
  EXPECT_EQ(rig_.Num("vid_fountain3_water_end", Num::visible), 0.0);
  EXPECT_EQ(rig_.Num("vid_fountain3_water_static2", Num::visible), 1.0);
  rig_.CloseZone();
  // Taken after the recipe, this base must not grow on the next entry, which shows that the room's
  // fountain sound no longer starts.
  const int fountain = rig_.Plays("aud_rm_fountain_env");
  rig_.Visit("rm_plunderershall", "rm_mediumsroom3");
  EXPECT_EQ(rig_.Plays("aud_rm_fountain_env"), fountain) << "the room is quiet now";

  // After the restart nothing is replayed: the first water does not exist, the still water shows
  // at once and the head stands at frame 999.
  rig_.Quit();
  rig_.OpenZone("fountain3");
  EXPECT_EQ(rig_.Num("vid_fountain3_water_static2", Num::visible), 1.0);
  EXPECT_FALSE(rig_.Exists("vid_fountain3_water_static1"));
  EXPECT_EQ(rig_.Num("vid_fountain3_water_end", Num::visible), 0.0);
  EXPECT_EQ(rig_.Num("anm_fountain3_head", Num::frame), 999.0);
}

// All the shards share the one item inv_mirrorshard44, so picking up more of them adds pictures to
// its slot and not new entries to the bar.
TEST_F(MediumsRoomTest, ShardsThreeAndFourStackAndTheMirrorTakesTheWholeStack) {
  // The used pruner is what lets the shard in the blackthorn be reached later in the test.
  rig_.Begin({"use_frog", "get_pruner3", "use_pruner3"});
  // Shards 1 and 2 from the other rooms; the fourth's own row stays undone.
  rig_.Bring("inv_mirrorshard44");
  rig_.OpenZone("fountain3");
  rig_.Click("spr_fountain3_mirrorshard34", 1.0);
  rig_.CloseZone();
  rig_.OpenZone("blackthorn");
  ASSERT_TRUE(rig_.Reachable("spr_blackthorn_mirrorshard44"));
  rig_.Click("spr_blackthorn_mirrorshard44", 1.0);
  ASSERT_TRUE(rig_.IsDone("get_mirrorshard44"));
  rig_.CloseZone();
  EXPECT_EQ(rig_.Alpha("spr_mirrorshard34"), 1.0);
  EXPECT_EQ(rig_.Alpha("spr_mirrorshard44"), 1.0);
  const std::vector<std::string> items = rig_.Items();
  // Several shards are held by now, yet the bar must list the item a single time.
  EXPECT_EQ(std::count(items.begin(), items.end(), "inv_mirrorshard44"), 1);
  // The two shards from elsewhere get their steps marked here, before the stack is dropped on the
  // mirror. The other two were picked up by clicks.
  rig_.Did({"get_mirrorshard14", "get_mirrorshard24"});
  rig_.OpenZone("mirror3");
  rig_.Drop("inv_mirrorshard44", "obj_mirror3_use_mirrorshard44", 3.0);
  EXPECT_TRUE(rig_.IsDone("use_mirrorshard44"));
  // One drop uses up the whole stack, and only then is the place for the solution checked as
  // reachable.
  EXPECT_FALSE(rig_.Has("inv_mirrorshard44"));
  EXPECT_TRUE(rig_.Reachable("obj_mirror3_use_allseeingsolution"));
}

TEST_F(MediumsRoomTest, TheSolutionShowsTheScenesGateAndItsWinGivesTextTaskAndMusicOnce) {
  rig_.Begin({"use_mirrorshard44"});
  rig_.Give({"inv_allseeingsolution3"});
  rig_.OpenZone("mirror3");
  rig_.Drop("inv_allseeingsolution3", "obj_mirror3_use_allseeingsolution", 3.0);
  ASSERT_TRUE(rig_.IsDone("use_allseeingsolution3"));
  EXPECT_FALSE(rig_.Exists("gzz_mediumsroom3_mirror3")) << "the mirror is complete";
  EXPECT_TRUE(rig_.Takes("gho_mediumsroom3_firstvictim"));
  // The scene itself is not played. Its win is fired directly, and the room answers when it is
  // next entered.
  rig_.Fire("win_firstvictim");
  // Recording starts before the visit, because the text and the task come with that entry.
  Spy();
  rig_.Visit("rm_plunderershall", "rm_mediumsroom3");
  EXPECT_FALSE(rig_.Exists("gho_mediumsroom3_firstvictim"));
  EXPECT_TRUE(Shown("bbt_firstvictim_after_win"));
  EXPECT_EQ(Tasked("task3_4"), 1);
  EXPECT_EQ(rig_.Plays("aud_danger_2_mus"), 1);
  // A second entry must add nothing: the task and the music both stay at 1.
  rig_.Visit("rm_plunderershall", "rm_mediumsroom3");
  EXPECT_EQ(Tasked("task3_4"), 1);
  EXPECT_EQ(rig_.Plays("aud_danger_2_mus"), 1);
}

// Plays both ways to the bracelet: handed over by Neil, or already taken by the time the talk
// ends. Each must leave exactly one in the bar.
TEST_F(MediumsRoomTest, ThePotionClosesTheFountainForTheArmyThenNeilGivesTheBraceletOnce) {
  for (const bool taken_first : {false, true}) {
    RoomChapterRig rig{MediumsRoom3Setup()};
    // The recorders belong to the fixture and outlive each round's rig. Uncleared, the second
    // round would count task3_5 twice and could pass on the first round's text.
    tasks_.clear();
    texts_.clear();
    SCOPED_TRACE(taken_first ? "bracelet taken first" : "bracelet handed over");
    rig.Begin({"get_potionrecipe"});
    rig.Give({"inv_materialitypotion"});
    Record(rig, {.texts = true, .tasks = true});
    rig.OpenZone("fountain3");
    rig.Drop("inv_materialitypotion", "obj_fountain3_use_materialitypotion", 4.0);
    EXPECT_TRUE(rig.IsDone("use_materialitypotion"));
    // The potion closes the zone by itself, with no CloseZone call, so that the army can be seen
    // in the room.
    EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
    EXPECT_GE(rig.Plays("aud_see_ghostlyarmy"), 1);
    rig.Wait(5.0);
    ASSERT_TRUE(rig.IsDone("see_ghostlyarmy"));
    EXPECT_TRUE(Shown("bbt_mediumsroom3_after_see_ghostlyarmy"));
    EXPECT_EQ(rig.Alpha("anm_mediumsroom3_neil"), 1.0);
    ASSERT_TRUE(rig.Reachable("obj_mediumsroom3_dlg_neil2_talk"));
    rig.Click("obj_mediumsroom3_dlg_neil2_talk", 1.0);
    // The bracelet is marked taken after the talk has begun and before it ends, so the check for
    // it has to be made when the dialogue hands it over.
    if (taken_first) rig.Did({"get_shacklesbracelet"});
    rig.Talk(2);
    EXPECT_TRUE(rig.IsDone("dlg_neil2"));
    EXPECT_EQ(Tasked("task3_5"), 1);
    EXPECT_EQ(rig.Plays("aud_danger_3_mus"), 1);
    EXPECT_TRUE(rig.IsDone("get_shacklesbracelet"));
    const std::vector<std::string> items = rig.Items();
    EXPECT_EQ(std::count(items.begin(), items.end(), "inv_shacklesbracelet"), 1) << "once";
    // The pick-up sound belongs to the handing over: 1 when Neil gives the bracelet, 0 when it was
    // there already.
    EXPECT_EQ(rig.Plays("aud_get_inv_sfx"), taken_first ? 0 : 1);
    EXPECT_FALSE(rig.Exists("obj_mediumsroom3_dlg_neil2"));
  }
}

TEST_F(MediumsRoomTest, PieceFifteenTakenLastClosesTheOpenFountain) {
  // These steps use up everything else the fountain is needed for, which leaves the puzzle piece
  // as the last thing to do there.
  rig_.Begin({"get_frog", "use_frog", "get_pruner3", "get_mirrorshard34", "get_potionrecipe",
              "use_materialitypotion", "see_ghostlyarmy"});
  rig_.OpenZone("fountain3");
  EXPECT_EQ(rig_.OpenZoneName(), "zz_fountain3");
  rig_.Click("spr_fountain3_collect2", 3.0);
  EXPECT_TRUE(rig_.IsDone("get_collect2_obj_15"));
  // Taking the last thing shuts the zone without a CloseZone call and removes its gate from the
  // room.
  EXPECT_EQ(rig_.OpenZoneName(), std::nullopt);
  EXPECT_FALSE(rig_.Exists("gzz_mediumsroom3_fountain3"));
  EXPECT_FALSE(rig_.Exists("spr_mediumsroom3_fountain3_collect2"));
}

}  // namespace
