// The collectible-items screen: items by what the profile found, the large
// view, the title frame's placement and the close back to where it was
// entered from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/menu/popup_placement.h"
#include "game/levels/menu/rm_collectibles/collectibles_room.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MenuWorldRig;

// Checks the placement of the title frame, then the collectible-items screen. PlaceTitleFrame is
// called alone on a table of inputs. The room tests put found items into the record, enter the
// room and follow one item from the grid to the large view and back. They compare the room's
// CurrentItem with what the scene shows, so a view that closes on screen but stays selected in the
// room would fail.
struct TitleCase {
  const char* name;
  PopupPlacement in;
  double x, y;
};

// The frame's centre sits on the anchor's top edge: 300 - 70 / 2 = 265. The right bound keeps half
// the width inside: 1024 - 100 = 924, and on 1366 it is 1195 - 100 = 1095. At the bottom, 790 - 10
// = 780 is pulled up to 768 - 25 = 743. In the last case y is 10 - 20 = -10 and stays negative.
TEST(TitleFramePlacementTest, StandsOnTheAnchorAndKeepsOffTheRightAndBottom) {
  const std::vector<TitleCase> cases = {
      {"on the anchor",
       {.anchor_x = 300, .anchor_y = 300, .anchor_h = 70, .w = 200, .h = 50},
       300,
       265},
      {"right on 1024",
       {.anchor_x = 1000, .anchor_y = 300, .anchor_h = 70, .w = 200, .h = 50},
       924,
       265},
      {"right on 1366",
       {.anchor_x = 1150, .anchor_y = 300, .anchor_h = 70, .w = 200, .h = 50, .app_w = 1366},
       1095,
       265},
      {"bottom", {.anchor_x = 300, .anchor_y = 790, .anchor_h = 20, .w = 200, .h = 50}, 300, 743},
      // No left or top bound.
      {"left and top kept",
       {.anchor_x = 10, .anchor_y = 10, .anchor_h = 40, .w = 200, .h = 50},
       10,
       -10},
  };
  for (const TitleCase& c : cases) {
    const platform::Vec2 at = PlaceTitleFrame(c.in);
    EXPECT_DOUBLE_EQ(at.x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(at.y, c.y) << c.name;
  }
}

class CollectiblesRoomTest : public testing::Test {
 protected:
  // Replaces the whole collect record, so keys from an earlier call are dropped. Keys have the
  // form chapter_item, such as 2_2. An empty list is stored as an empty array, not as null.
  static void Found(MenuWorldRig& rig, std::vector<std::string> keys) {
    platform::Value list = platform::Value::array();
    for (const std::string& k : keys) list.push_back(k);
    rig.world().record().collect = platform::Value{{"objects_name", list}};
  }
  static bool Visible(MenuWorldRig& rig, const std::string& object) {
    return rig.platform().scene().GetNum(object, Num::visible) != 0.0;
  }
  // A missing or non-string resource reads as an empty string, so a picture with no resource
  // compares equal to "".
  static std::string Res(MenuWorldRig& rig, const std::string& object) {
    const platform::Value v = rig.platform().scene().GetParam(object, "res");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // The reference is taken from the world's lookup, so the rig must have been built with
  // rm_collectibles among its rooms.
  static collectibles::CollectiblesRoom& Room(MenuWorldRig& rig) {
    return *rig.world().FindAs<collectibles::CollectiblesRoom>("rm_collectibles");
  }
};

// Found runs before Enter, so the room opens on a record that already holds the three items.
TEST_F(CollectiblesRoomTest, FoundItemsShowAndOpenLarge) {
  MenuWorldRig rig({.rooms = {"rm_collectibles"}});
  rig.Boot();
  Found(rig, {"1_1", "2_2", "4_3"});
  rig.Enter("rm_collectibles");
  // Covers all twelve keys, so the nine items not found are proved hidden too.
  for (int l = 1; l <= 4; ++l)
    for (int n = 1; n <= 3; ++n) {
      const std::string key = std::to_string(l) + "_" + std::to_string(n);
      const bool found = key == "1_1" || key == "2_2" || key == "4_3";
      EXPECT_EQ(Visible(rig, "spr_collectibles_collect_" + key), found) << key;
    }
  // The small animation follows its item: 2_2 was found and 4_1 was not.
  EXPECT_TRUE(Visible(rig, "anm_collectibles_collect_2_2"));
  EXPECT_FALSE(Visible(rig, "anm_collectibles_collect_4_1"));

  rig.Click("spr_collectibles_collect_1_1");
  ASSERT_EQ(Room(rig).CurrentItem(), std::optional<std::string>("1_1"));
  EXPECT_EQ(Res(rig, "spr_collectibles_collect_big"),
            "assets/levels/menu/rm_collectibles/layers/collect1_1/collect1_1_big");
  EXPECT_EQ(rig.Text("txt_collectibles_screen_desc"), "str_collectibles_descr_1_1");
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_collectibles_screen"), 1.0);
  // The grid copy fades out while its large version is open, and must be back at full opacity once
  // that closes.
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_collectibles_collect_1_1"), 0.0);
  // The backdrop beside the large picture.
  rig.platform().Click(950, 100);
  rig.rig().Wait(1.0);
  EXPECT_EQ(Room(rig).CurrentItem(), std::nullopt);
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_collectibles_collect_1_1"), 1.0);

  // An item with a large animation shows it in place of the picture.
  rig.Click("spr_collectibles_collect_2_2");
  EXPECT_TRUE(Visible(rig, "anm_collectibles_collect_2_2_big"));
  EXPECT_EQ(Res(rig, "spr_collectibles_collect_big"), "");

  // Leaving with the item shown large: the next visit starts in the grid.
  rig.rig().Run([&] { rig.world().Find("rm_collectibles")->CallOperation("Hide"); });
  rig.rig().Wait(2.0);
  // Entered from the menu world, the room closes to the extras. The two checks after this one read
  // the state left behind, without entering again.
  EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_extra");
  EXPECT_EQ(Room(rig).CurrentItem(), std::nullopt);
  EXPECT_DOUBLE_EQ(rig.Alpha("obj_collectibles_screen"), 0.0);
}

// The same close inside a chapter must return to the game room that was current when EnterBonusRm
// was called, not to the extras.
TEST_F(CollectiblesRoomTest, FromAGameRoomTheCloseLeadsBackToIt) {
  MenuWorldRig rig({.rooms = {"rm_collectibles"}});
  rig.BootChapter();
  rig.rig().GotoRoom("rm_hall");
  rig.rig().Wait(2.0);
  rig.rig().Run([&] { rig.hubs().common_impl.EnterBonusRm("rm_collectibles"); });
  rig.rig().Wait(2.0);
  ASSERT_EQ(rig.rig().room().GetCurrent(), "rm_collectibles");
  rig.Click("obj_collectibles_btn_exit", 2.0);
  EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_hall");
}

}  // namespace
}  // namespace game
