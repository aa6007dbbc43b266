// The tree of life's search on the game's assets: the finds in their one
// order, a click on any other object doing nothing, leaving and reloading
// after three, the sixth find up to the heart of darkness, and a damaged
// `found` list counted only as far as its prefix in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/level3/rm_skysquare/skysquare_setup.h"
#include "game/shared/hubs.h"

namespace {

using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::SkySquareSetup;

constexpr const char* kWin = "win_treeoflife3";

std::string Object(int n) { return "spr_treeoflife3_obj" + std::to_string(n); }
std::string Picture(int n) { return "spr_treeoflife3_mho_icon_" + std::to_string(n); }
Value Row(int n) { return Value{{"task", "obj" + std::to_string(n)}, {"object", Object(n)}}; }

// A saved game with the cap opened and this `found` list in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::optional<Value>& found) {
  rig.BeginSaved({"opn_skysquare", "use_innerring", "get_clockhands3", "use_clockhands3",
                  "get_stashhandle3", "use_stashhandle3"},
                 [&](game::ProfileRecord& record) {
                   if (!found) return;
                   game::ProgressEntry& entry = record.progress["std"].events[kWin];
                   entry.start = 1;
                   entry.found = *found;
                 });
}

int ToFind(RoomChapterRig& rig) {
  auto* panel = rig.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
  int left = 0;
  for (int line = 1; line <= 6; ++line)
    if (auto l = panel->Line(line)) left += l->count;
  return left;
}

// Only the next object takes a click and only its picture shows.
void ExpectNext(RoomChapterRig& rig, int next) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    if (k < next) {
      EXPECT_FALSE(rig.Exists(Object(k)));
      continue;
    }
    EXPECT_EQ(rig.Reachable(Object(k)), k == next);
    EXPECT_EQ(rig.Alpha(Picture(k)), k == next ? 1.0 : 0.0);
  }
}

TEST(TreeOfLifeSearchTest, OnlyTheNextObjectTakesAClickAndLeavingKeepsTheFinds) {
  RoomChapterRig rig{SkySquareSetup()};
  BeginSearch(rig, std::nullopt);
  rig.OpenZone("treeoflife3");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 6);
  EXPECT_FALSE(rig.Num("obj_int_taskminipanel_tasks", platform::Num::visible));
  ExpectNext(rig, 1);
  // The search's group leaves the zone's other places in reach.
  EXPECT_TRUE(rig.Reachable("spr_treeoflife3_leathercord"));
  EXPECT_TRUE(rig.Reachable("obj_treeoflife3_use_emptyamuletofstrength"));
  rig.Click(Object(3), 1.5);
  EXPECT_TRUE(rig.Exists(Object(3))) << "not its turn";
  EXPECT_EQ(ToFind(rig), 6);
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(rig.Click(Object(k), 1.5)) << k;
  EXPECT_EQ(ToFind(rig), 3);
  rig.CloseZone();
  rig.OpenZone("treeoflife3");
  EXPECT_EQ(ToFind(rig), 3);
  ExpectNext(rig, 4);
  rig.Quit();
  rig.OpenZone("treeoflife3");
  EXPECT_EQ(ToFind(rig), 3);
  ExpectNext(rig, 4);
  EXPECT_EQ(rig.LogCount("rm_skysquare:"), 0);
}

TEST(TreeOfLifeSearchTest, TheSixthFindLocksUntilTheDialogWhoseClosingGivesTheHeart) {
  RoomChapterRig rig{SkySquareSetup()};
  BeginSearch(rig, Value::array({Row(1), Row(2), Row(3), Row(4), Row(5)}));
  rig.OpenZone("treeoflife3");
  ASSERT_EQ(ToFind(rig), 1);
  ASSERT_TRUE(rig.platform().Click(Object(6)));
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  rig.Wait(0.5);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.Has("inv_heartofdarkness"));
  EXPECT_EQ(rig.Plays("aud_danger_2_mus"), 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 3.0));
  EXPECT_TRUE(rig.Has("inv_heartofdarkness"));
  EXPECT_FALSE(rig.Exists("spr_skysquare_treeoflife3_mho"));
  EXPECT_FALSE(rig.Takes("obj_treeoflife3_mho"));
  EXPECT_TRUE(rig.Exists("gzz_skysquare_treeoflife3")) << "the cord and the amulet are left";
  rig.Quit();
  EXPECT_TRUE(rig.Has("inv_heartofdarkness"));
  rig.OpenZone("treeoflife3");
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
}

TEST(TreeOfLifeSearchTest, ADamagedFoundListCountsOnlyItsPrefixInOrder) {
  RoomChapterRig rig{SkySquareSetup()};
  // obj2, then a jump to obj4 and a row naming an object outside the zone.
  BeginSearch(rig, Value::array({Row(1), Row(2), Row(4),
                                 Value{{"task", "obj3"}, {"object", "gzz_skysquare_theresa"}}}));
  rig.OpenZone("treeoflife3");
  EXPECT_EQ(rig.LogCount("out of order"), 1);
  EXPECT_EQ(rig.Entry(kWin).found->size(), 2u);
  EXPECT_EQ(ToFind(rig), 4);
  ExpectNext(rig, 3);
  EXPECT_TRUE(rig.Exists(Object(4)));
  EXPECT_TRUE(rig.Exists("gzz_skysquare_theresa")) << "nothing outside the zone is deleted";
}

}  // namespace
