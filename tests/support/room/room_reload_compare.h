#pragma once
// Replay equals play for a room: what the player sees of the room and of
// each of its zones (each opened by its gate, looked at, closed again),
// then the game quit as its window closes and started again, and the same
// looked at once more, zone by zone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/play/play_restart.h"
#include "support/play/play_snapshot.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

struct ReloadCompare {
  std::string room;
  std::vector<std::string> zones = {};
};

inline PlaySnapshot SnapZone(RoomChapterRig& rig, const std::string& room,
                             const std::string& zone) {
  rig.OpenZone(zone.substr(3));
  PlaySnapshot snap = TakePlaySnapshot(rig, {.room = room, .zones = {zone}});
  rig.CloseZone();
  return snap;
}

inline void ExpectTheReloadShowsWhatPlayShowed(RoomChapterRig& rig, const ReloadCompare& c) {
  auto zone_snapshot = [&](const std::string& zone) { return SnapZone(rig, c.room, zone); };
  const PlaySnapshot room = TakePlaySnapshot(rig, {.room = c.room});
  std::vector<PlaySnapshot> before;
  for (const std::string& zone : c.zones) before.push_back(zone_snapshot(zone));
  ASSERT_TRUE(QuitAsWindowAndRestart(rig, {.room = c.room}));
  EXPECT_TRUE(SameSnapshot(room, TakePlaySnapshot(rig, {.room = c.room})));
  for (std::size_t i = 0; i < c.zones.size(); ++i) {
    SCOPED_TRACE(c.zones[i]);
    EXPECT_TRUE(SameSnapshot(before[i], zone_snapshot(c.zones[i])));
  }
}

}  // namespace testing_support
