#pragma once
// A room as the expedition replays it: started under "exp" with the
// expedition's handlers loaded, its bar calls made inert as the
// expedition's loader makes them, and the room's walkthrough rows replayed
// over it, which close every zone whose gate stood there before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/room/room_chapter_rig.h"
#include "support/room/room_replay.h"

namespace testing_support {

// A new profile, the room launched under "exp": the expedition loads its
// handlers once.
inline void LaunchUnderExpedition(RoomChapterRig& rig) {
  rig.NewProfile();
  rig.Launch("exp");
  EXPECT_EQ(rig.journal().With({"rm_expedition.LoadHandlers"}).size(), 1u);
}

// As the expedition's loader makes them: adding deletes the picture,
// removing does nothing.
inline void MakeTheBarInert(RoomChapterRig& rig) {
  game::Hubs& hubs = rig.hubs();
  hubs.interface.InventoryItemAdd = [&rig](const std::string&, const game::InventoryAddOptions& o) {
    if (o.object && !o.object->empty()) rig.scene().Delete(*o.object);
  };
  hubs.interface.InventoryItemRemove = [](const std::string&) {};
}

struct ZonesReplay {
  FinishedRoom finished;
  // The zone gates of the room, there before the replay.
  std::vector<std::string> gates;
};

// The room's rows replayed with its piece found: every gate gone after, and
// the player still in the room.
inline void ExpectTheReplayClosesEveryZone(RoomChapterRig& rig, const ZonesReplay& replay) {
  for (const std::string& gate : replay.gates) ASSERT_TRUE(rig.Exists(gate)) << gate << " before";
  ASSERT_TRUE(ReplayFinishedRoom(rig, replay.finished));
  for (const std::string& gate : replay.gates) EXPECT_FALSE(rig.Exists(gate)) << gate << " after";
  EXPECT_EQ(rig.CurrentRoom(), replay.finished.room);
}

}  // namespace testing_support
