// The tower replayed whole under the expedition's "exp": every zone gate
// there before and gone after, the swap game counted solved, no text, no
// cut-scene and no travel, the inventory left as the replay's inert
// inventory calls leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level3/rm_tower/tower_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::TowerSetup;

TEST(TowerExpeditionTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  RoomChapterRig rig{TowerSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  EXPECT_FALSE(rig.IsDone("opn_tower")) << "Open does nothing under exp";
  const std::vector<std::string> gates = {"gzz_tower_ghostlystone3", "gzz_tower_mediumsbedding",
                                          "gzz_tower_mediumsblackboard",
                                          "gzz_tower_ghostlystaircase3"};
  for (const std::string& gate : gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  std::vector<std::string> texts;
  game::Hubs& hubs = rig.hubs();
  hubs.interface.BBTShow = [&texts](const std::string& id, const std::optional<platform::Value>&) {
    texts.push_back(id);
  };
  // As the expedition's loader makes them: adding deletes the picture, removing does nothing.
  hubs.interface.InventoryItemAdd = [&rig](const std::string&, const game::InventoryAddOptions& o) {
    if (o.object && !o.object->empty()) rig.scene().Delete(*o.object);
  };
  hubs.interface.InventoryItemRemove = [](const std::string&) {};
  const std::vector<std::string> items = rig.Items();
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(
      rig, {.chapter = "level3", .room = "rm_tower", .piece = 17}));
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate << " after";
  EXPECT_EQ(rig.Items(), items);
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(rig.Plays("aud_tower_agathaliesdown"), 0);
  EXPECT_EQ(rig.Plays("aud_armysubjugation"), 0);
  EXPECT_EQ(rig.Plays("aud_stone_rise"), 0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_tower");
  EXPECT_EQ(rig.Switches(), 0);
  // The map's third screen and the start items' markers are still to build.
  EXPECT_EQ(rig.LogCount("no object") - rig.LogCount("map: no object") - rig.LogCount("_plus"), 0);
  rig.OpenZone("ghostlystone3");
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "its gate is gone";
}

}  // namespace
