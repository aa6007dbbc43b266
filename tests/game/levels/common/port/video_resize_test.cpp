// Listed cut-scene videos take twice their scene-data scale once.
#include "game/levels/common/port/video_resize.h"

#include <gtest/gtest.h>

#include "support/port/port_rig.h"

namespace {

using platform::Num;
using testing_support::PortRig;

// Scene values of a video before any resize. The one scale goes to both axes.
struct Video {
  const char* name;
  double scale;
  double drawoff_x;
  double drawoff_y;
};

void MakeVideo(PortRig& rig, const Video& v) {
  rig.Make(v.name, platform::ObjectKind::Vid);
  rig.scene().SetNum(v.name, Num::scale_x, v.scale);
  rig.scene().SetNum(v.name, Num::scale_y, v.scale);
  rig.scene().SetNum(v.name, Num::drawoff_x, v.drawoff_x);
  rig.scene().SetNum(v.name, Num::drawoff_y, v.drawoff_y);
}

TEST(VideoResize, TheTableHoldsEveryPlaceInOrder) {
  PortRig rig;
  const auto& rows = rig.port().list_video_resize;
  // The assertion ends the test on a wrong size, before front(), back() and rows[17] reach into
  // the table.
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_EQ(rows.front().key, "abandonedhall");
  EXPECT_EQ(rows.back().key, "menu");
  EXPECT_EQ(rows[17].key, "castlevillage");
  EXPECT_EQ(rows[17].videos.size(), 4u);
}

// Doubling the scale halves the draw offset, which keeps their product: for vid_menu_logo 0.8 *
// -100 and 1.6 * -50 are both -80.
TEST(VideoResize, DoublesVideosStillAtTheirSceneScaleOnce) {
  PortRig rig;
  MakeVideo(rig, {"vid_menu_logo", 0.8, -100, 0});
  MakeVideo(rig, {"vid_menu_bat", 1, -50, -20});
  MakeVideo(rig, {"vid_castlekitchen_falling", 1.3, 0, 0});  // listed "1.34": both read "1.3"
  MakeVideo(rig, {"vid_skeleton_magicalsight", 1.5, 0, 0});  // listed "1.34": not its scale
  rig.port().VideoResizeInRoom("rm_menu");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_logo", Num::scale_x), 1.6);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_logo", Num::scale_y), 1.6);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_logo", Num::drawoff_x), -50);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_logo", Num::drawoff_y), 0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_bat", Num::scale_x), 2);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_bat", Num::drawoff_y), -10);
  // The scale itself tells that the work is done: 1.6 no longer reads as the listed scale, so a
  // second entry changes nothing.
  rig.port().VideoResizeInRoom("rm_menu");  // entered again: already doubled
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_logo", Num::scale_x), 1.6);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_bat", Num::scale_x), 2);

  rig.port().VideoResizeInRoom("rm_castlekitchen");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_castlekitchen_falling", Num::scale_x), 2.6);
  rig.port().VideoResizeInRoom("rm_castlekitchen");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_castlekitchen_falling", Num::scale_x), 2.6);
  rig.port().VideoResizeInRoom("rm_abandonedhall");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_skeleton_magicalsight", Num::scale_x), 1.5);
  // Inventory modules have no row; unknown places and missing videos are skipped.
  for (const char* place : {"level1_inv", "rm_nowhere", "rm_tower", "", "rm"})
    rig.port().VideoResizeInRoom(place);
  // The loop also passes "" and "rm", which are shorter than the three-character prefix that Key
  // cuts off.
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_menu_bat", Num::scale_x), 2);
}

TEST(VideoResize, KeysAndScaleTexts) {
  const std::vector<std::string> whole = {"levelext_inv"};
  EXPECT_EQ(game::VideoResize::Key("rm_menu", whole), "menu");
  EXPECT_EQ(game::VideoResize::Key("mg_mgfight3", whole), "mgfight3");
  EXPECT_EQ(game::VideoResize::Key("levelext_inv", whole), "levelext_inv");
  // Key cuts the first three characters whatever they are, so "lev" goes here. A name in the
  // second argument is kept whole.
  EXPECT_EQ(game::VideoResize::Key("levelext_inv", {}), "elext_inv");
  EXPECT_EQ(game::VideoResize::ScaleStem(1), "1");
  EXPECT_EQ(game::VideoResize::ScaleStem(1.34), "1.3");
  EXPECT_EQ(game::VideoResize::ScaleStem(1.33333), "1.3");
  // The stem is cut after one decimal and not rounded, which would give 2.7. A whole number has no
  // decimal part at all, as "1" shows.
  EXPECT_EQ(game::VideoResize::ScaleStem(2.668), "2.6");
}

TEST(VideoResize, ARoomSwitchResizesTheTargetsVideos) {
  PortRig rig;
  // The key is the room name without "rm_". The row has to be in the table before the switch,
  // which looks the room up.
  rig.port().list_video_resize.push_back({"study", {{"vid_study_film", "1.334"}}});
  MakeVideo(rig, {"vid_study_film", 1.334, 0, 0});
  // The switch runs the resize by itself; nothing here calls VideoResizeInRoom.
  rig.GotoRoom("rm_study");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("vid_study_film", Num::scale_x), 2.668);
}

}  // namespace
