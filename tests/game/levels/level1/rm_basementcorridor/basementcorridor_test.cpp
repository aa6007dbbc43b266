// The basement corridor on the game's assets: the tongs' linked pick-ups,
// the magnet's, the thorns' picture in every order of parts, the bench's
// piece, the family-history scene's gate and portraits, the iron beam's
// live-only extras and the hatch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/common/counted_part.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_test_base.h"

namespace {

using testing::Contains;
using testing::Not;
using testing_support::RoomChapterRig;

// Plays the corridor through a whole chapter rig and reads the outcome from events, inventory,
// scene objects and sounds. Each test builds its own rig from the corridor's set-up, calls Begin
// with the events that count as already done, and then gives items, opens a zone, drops or clicks,
// and waits. Begin comes before any other call on the rig, since it replays those events into the
// room. Where a test calls Quit it goes on with the same rig, so what it reads afterwards was
// rebuilt from the save, not left over from the live action.
constexpr const char* kRoom = "rm_basementcorridor";
// Seconds to let a use animation run to its end. Checks made before this wait see the state during
// the animation, those after it the settled one.
constexpr double kStep = 4.0;

// The base supplies Record, Shown and the noted texts_ and tasks_. Only the tests that check texts
// or tasks call Record, and they must do so before the action they want noted.
class BasementCorridorTest : public testing_support::RoomTestBase {};

TEST_F(BasementCorridorTest, TheFirstEntryOpensTheRoomAndTheWayBackGlows) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin();
  // The event is not in the set-up's reached_by list, so the entry itself must have done it.
  EXPECT_TRUE(rig.IsDone("opn_basementcorridor"));
  EXPECT_EQ(rig.CurrentRoom(), "rm_basementcorridor");
  EXPECT_GE(rig.Sounds("aud_basementcorridor_env"), 1);
  // The way on takes no input yet; the hatch ring opens it in a later test.
  EXPECT_FALSE(rig.Input("grm_basementcorridor_torturechamber"));
  // Every object the room binds and parks is in its scene data.
  EXPECT_EQ(rig.LogCount("rm_basementcorridor:"), 0);
  EXPECT_EQ(rig.LogCount("not set"), 0);
}

TEST_F(BasementCorridorTest, TheTongsTakeWhatStillLiesInTheWallFirstThenTheSearchStarts) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  // Neither get_stashhandle nor get_thorns24 is listed, so both things still lie in the wall when
  // the tongs come.
  rig.Begin({"use_woodengear"});
  rig.Give({"inv_irontongs"});
  rig.OpenZone("fakewall");
  ASSERT_EQ(rig.OpenZoneName(), "zz_fakewall");
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  // No wait is passed here, so the next checks run while the tongs' animation is still under way.
  rig.Drop("inv_irontongs", "obj_fakewall_use_irontongs");
  // Both came out before the tongs' animation: their events are done at once.
  EXPECT_TRUE(rig.IsDone("get_stashhandle"));
  EXPECT_TRUE(rig.IsDone("get_thorns24"));
  EXPECT_FALSE(rig.IsDone("use_irontongs"));
  // One pick-up sound for the handle and one for the thorns part.
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 2);
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("use_irontongs"));
  EXPECT_TRUE(rig.Has("inv_stashhandle"));
  // Part 24 shows up as inv_thorns44 because all four thorns parts share that one item.
  EXPECT_TRUE(rig.Has("inv_thorns44"));
  EXPECT_FALSE(rig.Has("inv_irontongs"));
  EXPECT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_TRUE(rig.Input("spr_fakewall_obj1"));
  EXPECT_FALSE(rig.Exists("spr_basementcorridor_fakewall_lattence"));
}

TEST_F(BasementCorridorTest, TheTongsAfterBothPickUpsTakeNothingMore) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  // Both pick-ups are done from the start, so the same drop must play no pick-up sound, against
  // two in the test above.
  rig.Begin({"use_woodengear", "get_stashhandle", "get_thorns24"});
  rig.Give({"inv_irontongs"});
  rig.OpenZone("fakewall");
  rig.Drop("inv_irontongs", "obj_fakewall_use_irontongs", kStep);
  EXPECT_TRUE(rig.IsDone("use_irontongs"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 0);
}

TEST_F(BasementCorridorTest, TheMagnetBringsUpTheKeyAndThePortraitWithoutAClick) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin({"get_detectivestoken", "use_detectivestoken", "get_magnet"});
  rig.Give({"inv_magnet"});
  rig.OpenZone("undergroundriver");
  EXPECT_EQ(rig.Sounds("aud_smal_stream_zz_env"), 1);
  // Taken with the zone open, as a base for the last check: closing the zone must start the room's
  // ambience once more, so the count has to grow beyond this.
  const int ambience = rig.Sounds("aud_basementcorridor_env");
  rig.Drop("inv_magnet", "obj_undergroundriver_use_magnet");
  // Input is locked during the animation, so this has to be asked before the wait.
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("use_magnet"));
  EXPECT_TRUE(rig.IsDone("get_whitekey"));
  EXPECT_TRUE(rig.IsDone("get_ancestorsportrait"));
  EXPECT_TRUE(rig.InputFree());
  // The events are done by now, but the items are looked for in the bar only after this further
  // wait.
  rig.Wait(2.0);
  EXPECT_TRUE(rig.Has("inv_whitekey"));
  EXPECT_TRUE(rig.Has("inv_ancestorsportrait"));
  EXPECT_FALSE(rig.Exists("vid_undergroundriver_water_static1"));
  EXPECT_DOUBLE_EQ(rig.Alpha("vid_undergroundriver_water_static2"), 1.0);
  rig.CloseZone();
  EXPECT_GT(rig.Sounds("aud_basementcorridor_env"), ambience);
}

// Parts 1 and 2 are taken here by clicks; 3 and 4 elsewhere, as their
// rooms' handlers take them. The k-th part taken shows the k-th picture.
TEST_F(BasementCorridorTest, TheThornsShowThePictureOfTheCountWhateverTheOrder) {
  // The first digit is the part and the second the total, so "34" is part 3 of 4. Every part comes
  // first in one of the rows.
  const std::vector<std::vector<std::string>> orders = {
      {"14", "24", "34", "44"},
      {"24", "14", "44", "34"},
      {"34", "14", "44", "24"},
      {"44", "34", "24", "14"},
  };
  for (const std::vector<std::string>& order : orders) {
    SCOPED_TRACE(order[0] + " " + order[1] + " " + order[2] + " " + order[3]);
    RoomChapterRig rig{testing_support::BasementCorridorSetup()};
    rig.Begin({"use_woodengear"});
    int k = 0;
    for (const std::string& part : order) {
      if (part == "14" || part == "24") {
        rig.OpenZone(part == "14" ? "guardsbench" : "fakewall");
        rig.Click(part == "14" ? "spr_guardsbench_thorns14" : "spr_fakewall_thorns24", 2.0);
        rig.CloseZone();
      } else {
        // Parts 3 and 4 go straight to the shared counter with no place to fly from. The call
        // names the item's slot, not the part, so it is the same for both.
        rig.Run([&] { game::AddCountedPart(rig.world(), {.slot = "thorns44", .fly_from = ""}); });
        rig.Wait(1.5);
      }
      ++k;
      // The picture follows the count, not the part. In the order 34, 14, 44, 24 the second part
      // taken is 14, k is 2, and so spr_thorns24 stands at 1.0 and the other three at 0.0.
      for (int n = 1; n <= 4; ++n)
        EXPECT_DOUBLE_EQ(rig.Alpha("spr_thorns" + std::to_string(n) + "4"), n == k ? 1.0 : 0.0)
            << "part " << part << ", picture " << n;
    }
    // The events of parts 3 and 4 are not asked for, since those parts were added through the
    // counter alone.
    EXPECT_TRUE(rig.IsDone("get_thorns14"));
    EXPECT_TRUE(rig.IsDone("get_thorns24"));
    EXPECT_TRUE(rig.Has("inv_thorns44"));
  }
}

// A load replays both parts, so two flights of one item are under way at
// once; the item must still land drawn and take the pointer.
TEST_F(BasementCorridorTest, TwoThornsPartsReplayedAtALoadLeaveTheItemDrawnInTheBar) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin({"use_woodengear", "get_thorns14", "get_thorns24"});
  // Time for both replayed flights to land before the item is measured.
  rig.Wait(3.0);
  ASSERT_TRUE(rig.Has("inv_thorns44"));
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("sub_int_inventory_thorns44", platform::Num::scale_x), 1.0);
  const platform::Object* item = rig.scene().Find("inv_thorns44");
  ASSERT_NE(item, nullptr);
  // Hitting the item at the centre of its own input area shows that it takes the pointer and that
  // nothing lies over it there.
  EXPECT_EQ(platform::HitTest(rig.scene(), platform::InputAreaCentre(rig.scene(), *item)),
            "inv_thorns44");
}

TEST_F(BasementCorridorTest, TheBenchClosesOnlyOnceItsPieceIsTakenToo) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  // With these events done, the thorns part and the collect piece are what still holds the bench
  // open, as the two clicks show.
  rig.Begin({"get_detectivestoken", "use_detectivestoken", "get_stashhandle", "use_stashhandle",
             "get_alcohol", "get_raysportrait", "get_grandfathersportrait", "get_magnet"});
  rig.OpenZone("guardsbench");
  rig.Click("spr_guardsbench_thorns14", 2.0);
  EXPECT_TRUE(rig.IsDone("get_thorns14"));
  EXPECT_EQ(rig.OpenZoneName(), "zz_guardsbench");
  EXPECT_TRUE(rig.Exists("gzz_basementcorridor_guardsbench"));
  rig.Click("spr_guardsbench_collect2", 4.0);
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_5"));
  EXPECT_FALSE(rig.Exists("gzz_basementcorridor_guardsbench"));
  // The zone has closed by itself; the test never calls CloseZone.
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_FALSE(rig.Exists("spr_basementcorridor_guardsbench_collect2"));
}

// The scene's win and its thorns part, in both orders, then a reload.
TEST_F(BasementCorridorTest, TheSceneGateStaysUntilTheWinAndTheThornsAreBothDone) {
  for (const bool win_first : {true, false}) {
    SCOPED_TRACE(win_first ? "win first" : "thorns first");
    RoomChapterRig rig{testing_support::BasementCorridorSetup()};
    rig.Begin();
    const char* first = win_first ? "win_hofamilyhistory" : "get_thorns34";
    const char* second = win_first ? "get_thorns34" : "win_hofamilyhistory";
    // The events are fired directly, so neither the scene nor the pick-up is played through.
    rig.Fire(first);
    rig.Wait(1.0);
    EXPECT_TRUE(rig.Exists("gho_basementcorridor_hofamilyhistory"));
    // The uroboros goes with the win and does not wait for the thorns. With the win first it is
    // already gone here; with the thorns first it still stands. The gate needs both events.
    EXPECT_EQ(rig.Exists("spr_basementcorridor_hofamilyhistory_uroboros"), !win_first);
    rig.Fire(second);
    rig.Wait(1.0);
    EXPECT_FALSE(rig.Exists("gho_basementcorridor_hofamilyhistory"));
    EXPECT_FALSE(rig.Exists("spr_basementcorridor_hofamilyhistory_uroboros"));
    rig.Quit();
    EXPECT_FALSE(rig.Exists("gho_basementcorridor_hofamilyhistory"));
    EXPECT_FALSE(rig.Exists("spr_basementcorridor_hofamilyhistory_uroboros"));
  }
}

TEST_F(BasementCorridorTest, HungPortraitsShowAgainAfterAReload) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  // Two portraits are hung by replayed events, so two pictures must show; the third has no event
  // in the list and stays at 0.0.
  rig.Begin({"use_raysportrait", "use_ancestorsportrait"});
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_hofamilyhistory_picture_grangmater"), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_hofamilyhistory_picture_ancestor"), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_hofamilyhistory_picture_greatgrandfather"), 0.0);
}

TEST_F(BasementCorridorTest, TheIronBeamsTextAndKeyTaskComeOnlyFromTheLiveClick) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin({"get_eternalpresence"});
  Record(rig, {.tasks = true});
  rig.Give({"inv_eternalpresence"});
  rig.OpenZone("undergroundriver");
  // Twice the usual step, as the text, the voice and the beam's readiness are all checked after
  // this one drop.
  rig.Drop("inv_eternalpresence", "obj_undergroundriver_use_eternalpresence", 2 * kStep);
  ASSERT_TRUE(rig.IsDone("use_eternalpresence"));
  EXPECT_TRUE(Shown("bbt_undergroundriver_water_magic"));
  EXPECT_EQ(rig.Sounds("aud_agatha_5_voc"), 1);
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_basementcorridor_undergroundriver_bottle"), 1.0);
  // The beam must take input before the click, or the checks that follow would say nothing about
  // it.
  ASSERT_TRUE(rig.Input("spr_undergroundriver_ironbeam"));
  rig.Click("spr_undergroundriver_ironbeam", 2.0);
  EXPECT_TRUE(rig.IsDone("get_ironbeam"));
  EXPECT_TRUE(Shown("bbt_undergroundriver_get_ironbeam"));
  // ElementsAre wants exactly this one task, so a second or repeated one fails too.
  EXPECT_THAT(tasks_, testing::ElementsAre("task1_12"));
  EXPECT_TRUE(rig.Has("inv_ironbeam"));

  rig.Quit();
  // Noted afresh in the new run.
  texts_.clear();
  tasks_.clear();
  Record(rig, {.tasks = true});
  rig.OpenZone("undergroundriver");
  rig.Wait(2.0);
  // The replay of get_ironbeam restores its results, the taken beam and the item in the bar, but
  // must not repeat the text or the task.
  EXPECT_FALSE(Shown("bbt_undergroundriver_get_ironbeam"));
  EXPECT_TRUE(tasks_.empty());
  EXPECT_FALSE(rig.Exists("spr_undergroundriver_ironbeam"));
  EXPECT_TRUE(rig.Has("inv_ironbeam"));
}

TEST_F(BasementCorridorTest, TheHatchRingOpensTheWayOnAndLightsItsGlow) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin({"win_hofamilyhistory"});
  rig.Give({"inv_hatchring"});
  rig.OpenZone("fakewall");
  // Dropped on the room's hatch while the false wall's zone is open: the use is refused and the
  // ring must stay in the inventory for the second try.
  rig.Drop("inv_hatchring", "obj_basementcorridor_use_hatchring", 1.0);
  EXPECT_FALSE(rig.IsDone("use_hatchring")) << "refused while a zone is open";
  EXPECT_TRUE(rig.Has("inv_hatchring"));
  rig.CloseZone();
  rig.Drop("inv_hatchring", "obj_basementcorridor_use_hatchring", kStep);
  EXPECT_TRUE(rig.IsDone("use_hatchring"));
  EXPECT_TRUE(rig.Input("grm_basementcorridor_torturechamber"));
  EXPECT_DOUBLE_EQ(rig.Alpha("grm_basementcorridor_torturechamber"), 1.0);
  EXPECT_FALSE(rig.Exists("obj_basementcorridor_use_hatchring"));
  // Using the ring leaves the false wall's gate in place, since its own business is not finished.
  EXPECT_TRUE(rig.Exists("gzz_basementcorridor_fakewall"));
  rig.Quit();
  EXPECT_TRUE(rig.Input("grm_basementcorridor_torturechamber"));
}

TEST_F(BasementCorridorTest, AUsePlaceWithoutItsItemOnlyReacts) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin();
  Record(rig, {.tasks = true});
  rig.OpenZone("fakewall");
  // A plain click with no item given: the place answers with its text and sound, but the event
  // stays open and input must come back.
  rig.Click("obj_fakewall_use_woodengear", kStep);
  EXPECT_TRUE(Shown("bbt_fakewall_use_woodengear"));
  EXPECT_EQ(rig.Sounds("aud_xx_wood_gears"), 1);
  EXPECT_FALSE(rig.IsDone("use_woodengear"));
  EXPECT_TRUE(rig.InputFree());
}

}  // namespace
