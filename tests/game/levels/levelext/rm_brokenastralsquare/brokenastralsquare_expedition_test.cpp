// The broken astral square replayed whole under the expedition's "exp":
// every zone gate gone, the game's gate without input, and no zoom, music,
// spirit, win video, outro or credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare_setup.h"
#include "game/shared/hubs.h"
#include "support/room/room_replay.h"

namespace {

using testing_support::BrokenAstralSquareSetup;
using testing_support::RoomChapterRig;

TEST(BrokenAstralSquareExpeditionTest, TheRoomReplayedWholeClosesEveryZoneAndPlaysNothing) {
  RoomChapterRig rig{BrokenAstralSquareSetup()};
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
  const std::vector<std::string> gates = {"gzz_brokenastralsquare_spiritportal",
                                          "gzz_brokenastralsquare_otherworldlytree"};
  for (const std::string& gate : gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  std::vector<std::string> texts;
  game::Hubs& hubs = rig.hubs();
  hubs.interface.BBTShow = [&texts](const std::string& id, const std::optional<platform::Value>&) {
    texts.push_back(id);
  };
  hubs.interface.InventoryItemAdd = [&rig](const std::string&, const game::InventoryAddOptions& o) {
    if (o.object && !o.object->empty()) rig.scene().Delete(*o.object);
  };
  hubs.interface.InventoryItemRemove = [](const std::string&) {};
  ASSERT_TRUE(testing_support::ReplayFinishedRoom(
      rig, {.chapter = "levelext", .room = "rm_brokenastralsquare", .piece = 24}));
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_brokenastralsquare", {}); });
  rig.Wait(2.0);
  for (const std::string& gate : gates) EXPECT_FALSE(rig.Exists(gate)) << gate << " after";
  EXPECT_FALSE(rig.Takes("gmg_brokenastralsquare_mgagatha"));
  EXPECT_EQ(rig.Plays("aud_see_sarcophagus"), 0);
  EXPECT_EQ(rig.Plays("aud_tension1_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_danger_moment2_mus"), 0);
  EXPECT_EQ(rig.Plays("aud_monster_disappear"), 0);
  EXPECT_EQ(rig.Plays("aud_4outro4lvl"), 0);
  EXPECT_EQ(rig.Plays("aud_monster_env"), 0);
  EXPECT_EQ(rig.CurrentRoom(), "rm_brokenastralsquare");
  EXPECT_EQ(rig.LogCount("rm_brokenastralsquare: no object"), 0);
}

}  // namespace
