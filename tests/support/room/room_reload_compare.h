#pragma once
// Replay equals play for a room: what the player sees of the room and of
// each of its zones (each opened by its gate, looked at, closed again),
// then the game quit as its window closes and started again, and the same
// looked at once more, zone by zone. A room's replay test plays to named
// points and compares at each.
#include <functional>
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

// A point a room's replay test plays to from the room's set-up, named.
struct ReplayPoint {
  std::string name;
  std::function<void(RoomChapterRig&)> play;
};

inline std::string ReplayPointName(const ::testing::TestParamInfo<ReplayPoint>& info) {
  return info.param.name;
}

// Plays to the point, then the reload shows the room and these zones as
// play left them.
inline void ExpectTheReloadShowsWhatThePointShowed(RoomChapterRig& rig, const ReplayPoint& point,
                                                   const std::vector<std::string>& zones) {
  point.play(rig);
  if (::testing::Test::HasFatalFailure()) return;
  ExpectTheReloadShowsWhatPlayShowed(rig, {.room = rig.room_name(), .zones = zones});
}

}  // namespace testing_support
