// The false wall's own part of its search on the game's assets: the map's
// overlay that the fifth find lifts, the zone before the tongs and the list
// beside the close-up. What every search does is in ordered_search_test.cpp.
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

std::string Object(int n) { return "spr_fakewall_obj" + std::to_string(n); }

// A saved game with the tongs used and these finds in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::vector<int>& finds) {
  rig.Begin(
      {"use_woodengear", "use_irontongs", "get_stashhandle", "get_thorns24", "get_detectivestoken"},
      [&](game::ProfileRecord& record) {
        game::ProgressEntry& entry = record.progress["std"].events[kWin];
        if (finds.empty()) return;
        entry.start = 1;
        entry.found = Value::array();
        for (int n : finds)
          entry.found->push_back(Value{{"task", "obj" + std::to_string(n)}, {"object", Object(n)}});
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
