// The false wall's search on the game's assets: leaving and coming back,
// a reload with finds, the sixth find up to the land map, the stopwatch
// over visits, and saved finds that name no task of the wall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor_setup.h"
#include "game/shared/hubs.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace {

using game::level1::BasementCorridor;
using platform::Value;
using testing_support::RoomChapterRig;

constexpr const char* kWin = "win_fakewall";
constexpr const char* kGate = "gzz_basementcorridor_fakewall";

std::string Object(int n) { return "spr_fakewall_obj" + std::to_string(n); }

// A saved game with the tongs used and these finds in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::vector<int>& finds, double seconds = 0.0) {
  rig.Begin(
      {"use_woodengear", "use_irontongs", "get_stashhandle", "get_thorns24", "get_detectivestoken"},
      [&](game::ProfileRecord& record) {
        game::ProgressEntry& entry = record.progress["std"].events[kWin];
        if (finds.empty() && seconds == 0.0) return;
        entry.start = 1;
        entry.found = Value::array();
        for (int n : finds)
          entry.found->push_back(Value{{"task", "obj" + std::to_string(n)}, {"object", Object(n)}});
        if (seconds > 0.0) entry.time_passing = seconds;
      });
}

game::TaskMiniPanelWidget* Panel(RoomChapterRig& rig) {
  return rig.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
}

// Lines still to find on the open panel.
int ToFind(RoomChapterRig& rig) {
  int left = 0;
  for (int line = 1; line <= 6; ++line)
    if (auto l = Panel(rig)->Line(line)) left += l->count;
  return left;
}

void Find(RoomChapterRig& rig, int n) { ASSERT_TRUE(rig.Click(Object(n), 1.5)) << n; }

TEST(FakewallSearchTest, LeavingAfterThreeFindsAndComingBackGoesOnFromThere) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("fakewall");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 6);
  for (int n : {1, 2, 3}) Find(rig, n);
  EXPECT_EQ(ToFind(rig), 3);
  rig.CloseZone();
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  rig.OpenZone("fakewall");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 3);
  for (int n : {1, 2, 3}) EXPECT_FALSE(rig.Exists(Object(n))) << n;
  for (int n : {4, 5, 6}) Find(rig, n);
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  EXPECT_EQ(rig.Entry(kWin).found->size(), 6u);
}

TEST(FakewallSearchTest, AReloadWithTheFifthFoundClearsItsOverlayAtTheOpening) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {5, 2});
  EXPECT_TRUE(rig.Exists("spr_fakewall_over_map"));
  rig.OpenZone("fakewall");
  EXPECT_FALSE(rig.Exists("spr_fakewall_over_map"));
  EXPECT_FALSE(rig.Exists(Object(5)));
  EXPECT_FALSE(rig.Exists(Object(2)));
  EXPECT_TRUE(rig.Input(Object(1)));
  EXPECT_EQ(ToFind(rig), 4);
}

TEST(FakewallSearchTest, FindingTheFifthTakesItsOverlayAtOnce) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("fakewall");
  ASSERT_TRUE(rig.Exists("spr_fakewall_over_map"));
  ASSERT_TRUE(rig.platform().Click(Object(5)));
  EXPECT_FALSE(rig.Exists("spr_fakewall_over_map"));
}

TEST(FakewallSearchTest, TheSixthFindLocksUntilTheDialogWhoseClosingGivesTheLandMap) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {1, 2, 3, 4, 5});
  rig.OpenZone("fakewall");
  ASSERT_EQ(ToFind(rig), 1);
  ASSERT_TRUE(rig.platform().Click(Object(6)));
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  rig.Wait(0.5);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_FALSE(rig.Has("inv_landmap"));
  EXPECT_TRUE(rig.Exists(kGate));
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 3.0));
  EXPECT_TRUE(rig.Has("inv_landmap"));
  EXPECT_FALSE(rig.Exists("spr_basementcorridor_fakewall_mho"));
  EXPECT_FALSE(rig.Exists(kGate));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_EQ(rig.LogCount("does not exist. Can't check achievements"), 0);
  // The next run keeps the map and does not show the dialog again.
  rig.Quit();
  EXPECT_TRUE(rig.Has("inv_landmap"));
  EXPECT_FALSE(rig.Exists(kGate));
  EXPECT_FALSE(rig.Exists("spr_basementcorridor_fakewall_mho"));
}

TEST(FakewallSearchTest, TheStopwatchAddsUpOverVisitsAndReloads) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("fakewall");
  rig.Wait(5.0);
  rig.CloseZone();
  const double first = rig.Entry(kWin).time_passing.value_or(0.0);
  EXPECT_GT(first, 5.0);
  rig.Wait(10.0);  // closed: the watch stands
  rig.OpenZone("fakewall");
  rig.Wait(4.0);
  rig.CloseZone();
  const double second = rig.Entry(kWin).time_passing.value_or(0.0);
  EXPECT_GT(second, first + 4.0);
  EXPECT_LT(second, first + 10.0);
  rig.Quit();
  rig.OpenZone("fakewall");
  rig.Wait(3.0);
  rig.CloseZone();
  EXPECT_GT(rig.Entry(kWin).time_passing.value_or(0.0), second + 3.0);
}

// A find naming no task of the wall, or another object than its task's,
// would delete what it names: each is left out, and one trace counts them.
TEST(FakewallSearchTest, SavedFindsOfUnknownTasksAreLeftOut) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin(
      {"use_woodengear", "use_irontongs", "get_stashhandle", "get_thorns24", "get_detectivestoken"},
      [](game::ProfileRecord& record) {
        game::ProgressEntry& entry = record.progress["std"].events[kWin];
        entry.start = 1;
        entry.found =
            Value::array({Value{{"task", "obj9"}, {"object", "gzz_basementcorridor_guardsbench"}},
                          Value{{"task", "obj2"}, {"object", "grm_basementcorridor_spiritsroom"}},
                          Value{{"task", 3}, {"object", "spr_fakewall_obj3"}}, Value("obj4")});
      });
  rig.OpenZone("fakewall");
  EXPECT_EQ(rig.LogCount("false wall's find"), 1);
  EXPECT_EQ(rig.LogCount("4 of the false wall's finds"), 1);
  EXPECT_TRUE(rig.Exists("gzz_basementcorridor_guardsbench"));
  EXPECT_TRUE(rig.Exists("grm_basementcorridor_spiritsroom"));
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(rig.Input(Object(n))) << n;
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 6);
  EXPECT_TRUE(rig.Entry(kWin).found->empty());
}

TEST(FakewallSearchTest, BeforeTheTongsTheZoneShowsNoPanelAndItsObjectsTakeNoClicks) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  rig.Begin();
  rig.OpenZone("fakewall");
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_FALSE(rig.Input(Object(1)));
  EXPECT_EQ(rig.Entry(kWin).start, 0);
}

// The list stands beside the close-up, covering none of its frame, and is
// drawn whole. With HOG_TEST_PICTURES set, the picture is written there.
TEST(FakewallSearchTest, TheListStandsWholeBesideTheCloseUp) {
  RoomChapterRig rig{testing_support::BasementCorridorSetup()};
  BeginSearch(rig, {});
  rig.OpenZone("fakewall");
  rig.Wait(1.0);
  const std::optional<platform::Rect> list = rig.scene().DrawnBounds("grd_int_taskminipanel");
  const std::optional<platform::Rect> zone = rig.scene().DrawnBounds("spr_fakewall_back");
  ASSERT_TRUE(list && zone);
  EXPECT_LE(list->x + list->w, zone->x);
  EXPECT_GE(list->y, 0.0);
  EXPECT_LE(list->y + list->h, 768.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "zz_fakewall.png");
}

}  // namespace
