// The zoom zones of chapter 1's rooms: what a zone holds lies in the open
// middle of its frame, since the frame's border takes the clicks under it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/room/room_chapter_rig.h"

namespace {

using testing_support::RoomChapterRig;

// The zones whose gates the room (by its name without its kind) holds.
std::vector<std::string> ZonesOf(platform::SceneGraph& scene, const std::string& room) {
  std::vector<std::string> zones;
  for (const std::string& child : scene.ChildNames("room_hub"))
    if (child.rfind("zz_", 0) == 0 && scene.Exists("gzz_" + room + "_" + child.substr(3)))
      zones.push_back(child);
  return zones;
}

// The zone's objects whose middle the frame's border covers.
std::vector<std::string> UnderTheBorder(platform::SceneGraph& scene, const std::string& zone) {
  const std::string border = "grd_int_frame_subroom_" + zone;
  std::vector<std::string> out;
  std::function<void(const std::string&)> walk = [&](const std::string& parent) {
    for (const std::string& child : scene.ChildNames(parent)) {
      if (child.find("int_frame_subroom") != std::string::npos) continue;
      const std::optional<platform::Rect> bounds = scene.DrawnBounds(child);
      if (bounds && bounds->w > 0 && platform::HitTest(scene, bounds->Center()) == border)
        out.push_back(child);
      walk(child);
    }
  };
  walk(zone);
  return out;
}

TEST(Level1ZoneLayout, NothingAZoneHoldsLiesUnderItsFramesBorder) {
  const game::ChapterSpec& chapter = game::level1::Level1Spec();
  for (const game::SceneModuleRow& row : chapter.scenes) {
    if (row.kind != game::SceneKind::Room) continue;
    const std::string room = game::SceneModuleName(row);
    SCOPED_TRACE(room);
    RoomChapterRig rig(
        {.chapter = chapter, .room = room, .start = testing_support::RoomStart::OwnChapter});
    rig.BeginSaved({"beg_level1", "opn_mediumsstudy", "clk_tutorialcheck"});
    const std::vector<std::string> zones = ZonesOf(rig.scene(), row.name);
    EXPECT_FALSE(zones.empty());
    for (const std::string& zone : zones) {
      rig.Run([&] { rig.hubs().common.GotoSubRoom(zone, std::nullopt); });
      rig.Wait(3.0);
      ASSERT_EQ(rig.hubs().common.GetCurrentSubRoom(), zone);
      EXPECT_EQ(UnderTheBorder(rig.scene(), zone), std::vector<std::string>{}) << zone;
      rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
      rig.Wait(2.0);
    }
  }
}

}  // namespace
