// The achievements screen: icons by what the profile has earned, the popup
// placed on both layouts, and the close back to where it was entered from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/services_records.h"
#include "game/levels/menu/popup_placement.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MenuWorldRig;

// Checks the arithmetic that places the popup, then the achievements screen itself. The placement
// table calls PlacePopup alone, with no world behind it. The room tests each build their own rig,
// so no state passes between them. They write earned awards into the record before entering the
// room, then read the result back from the scene graph as visibility, opacity and text. Closing is
// tried from the menu world and from a chapter, because the room to return to differs.
struct PlacementCase {
  const char* name;
  PopupPlacement in;
  double x, y;
};

// The expected point is the popup's centre. With no bound in the way, y is the anchor's centre
// less half of both heights: 400 - 45 - 60 = 295. At the right, x stops half a width short of the
// edge: 1024 - 150 = 874. At 1366 the bound moves out by half the extra width, (1366 - 1024) / 2 =
// 171, so it stands at 1195 and the centre at 1045. At the bottom, 768 - 60 = 708.
TEST(PopupPlacementTest, StandsAboveTheAnchorAndKeepsOnTheScreen) {
  const std::vector<PlacementCase> cases = {
      {"centred above",
       {.anchor_x = 500, .anchor_y = 400, .anchor_h = 90, .w = 300, .h = 120},
       500,
       295},
      {"right edge on 1024",
       {.anchor_x = 1000, .anchor_y = 400, .anchor_h = 90, .w = 300, .h = 120},
       874,
       295},
      {"right edge on 1366",
       {.anchor_x = 1300, .anchor_y = 400, .anchor_h = 90, .w = 300, .h = 120, .app_w = 1366},
       1366 - 171 - 150,
       295},
      {"1366 without clamp",
       {.anchor_x = 1000, .anchor_y = 400, .anchor_h = 90, .w = 300, .h = 120, .app_w = 1366},
       1000,
       295},
      {"left edge",
       {.anchor_x = 40, .anchor_y = 400, .anchor_h = 90, .w = 300, .h = 120},
       160,
       295},
      {"top edge",
       {.anchor_x = 500, .anchor_y = 100, .anchor_h = 90, .w = 300, .h = 120},
       500,
       105},
      {"bottom edge",
       {.anchor_x = 500, .anchor_y = 900, .anchor_h = 20, .w = 300, .h = 120},
       500,
       708},
  };
  for (const PlacementCase& c : cases) {
    const platform::Vec2 at = PlacePopup(c.in);
    EXPECT_DOUBLE_EQ(at.x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(at.y, c.y) << c.name;
  }
}

std::string Lit(std::string_view name) { return "spr_achievements_" + std::string(name); }

class AchievementsRoomTest : public testing::Test {
 protected:
  static bool Visible(MenuWorldRig& rig, const std::string& object) {
    return rig.platform().scene().GetNum(object, Num::visible) != 0.0;
  }
  // Writes straight to the record, past the award counters. The record must already hold
  // achievements, since value() throws on an empty optional.
  static void Earn(MenuWorldRig& rig, const std::string& name) {
    rig.world().record().achievements.value()[name]["done"] = 1;
  }
  // Aims at the centre of the object's drawn bounds, then waits for the popup to fade in. A failed
  // ASSERT here returns from this helper only; the calling test runs on.
  static void Hover(MenuWorldRig& rig, const std::string& object) {
    const std::optional<platform::Rect> r = rig.platform().scene().DrawnBounds(object);
    ASSERT_TRUE(r);
    rig.platform().MouseMove(r->x + r->w / 2, r->y + r->h / 2);
    rig.rig().Wait(0.5);
  }
};

TEST_F(AchievementsRoomTest, IconsShowWhatTheProfileEarnedAndThePopupTellsOfThem) {
  MenuWorldRig rig({.rooms = {"rm_achievements"}});
  rig.Boot();
  ASSERT_TRUE(rig.world().record().achievements);
  Earn(rig, "ho_one_min");
  Earn(rig, "get_collect_2");
  rig.Enter("rm_achievements");
  // Each award has a lit icon and a dark twin, and exactly one of the two is visible. The twin's
  // opacity is 0.8 in both cases, so visibility alone tells them apart.
  for (std::string_view name : ServicesRecords::kAchievements) {
    const bool earned = name == "ho_one_min" || name == "get_collect_2";
    EXPECT_EQ(Visible(rig, Lit(name)), earned) << name;
    EXPECT_EQ(Visible(rig, Lit(name) + "_dark"), !earned) << name;
    EXPECT_DOUBLE_EQ(rig.Alpha(Lit(name) + "_dark"), 0.8) << name;
  }
  Hover(rig, Lit("ho_one_min"));
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_achievements_window"), 1.0);
  EXPECT_EQ(rig.Text("txt_achievements_window_title"), "str_achievements_name_ho_one_min");
  EXPECT_EQ(rig.Text("txt_achievements_window"), "str_achievements_description_ho_one_min");
  // A point in the corner, off the icons, ends the hover. The title must be emptied as well as
  // faded out.
  rig.platform().MouseMove(5, 5);
  rig.rig().Wait(0.5);
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_achievements_window"), 0.0);
  EXPECT_EQ(rig.Text("txt_achievements_window_title"), "");

  // In the menu world the close leads to the extras.
  rig.Click("obj_achievements_btn_close", 2.0);
  EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_extra");
}

TEST_F(AchievementsRoomTest, FromAGameRoomTheCloseLeadsBackToIt) {
  MenuWorldRig rig({.rooms = {"rm_achievements"}});
  rig.BootChapter();
  rig.rig().GotoRoom("rm_hall");
  rig.rig().Wait(2.0);
  rig.rig().Run([&] { rig.hubs().common_impl.EnterBonusRm("rm_achievements"); });
  rig.rig().Wait(2.0);
  ASSERT_EQ(rig.rig().room().GetCurrent(), "rm_achievements");
  // The back key closes it as its button does.
  rig.rig().Run([&] { rig.world().Find("rm_achievements")->CallOperation("Hide"); });
  rig.rig().Wait(2.0);
  EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_hall");
  // The hub's own idea of the current room must agree with the room manager's after the return.
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_hall"));
}

TEST_F(AchievementsRoomTest, PerformanceModeStopsTheAnimations) {
  MenuWorldRig rig({.rooms = {"rm_achievements"}});
  rig.Boot();
  // Mode 1 runs first, so the pass with 0 also proves that stopped animations start again.
  for (const int mode : {1, 0}) {
    rig.platform().settings().SetPerformanceMode(mode);
    rig.rig().Run(
        [&] { rig.hubs().cmn.CallEventHandler("update_performance_mode_achievements", {}); });
    EXPECT_EQ(rig.platform().scene().GetNum("obj_achievements_anims", Num::active),
              mode == 1 ? 0.0 : 1.0);
  }
}

}  // namespace
}  // namespace game
