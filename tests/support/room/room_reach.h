#pragma once
// What a room offers the mouse: with these events done, in this zone or the
// room view, each object takes a click on its middle through the real hit
// test. Every row is a fresh start of the room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/room/room_chapter_rig.h"

namespace testing_support {

struct ReachRow {
  std::vector<std::string> done;
  std::string zone;  // "" the room view
  std::vector<std::string> objects;
};

inline void ExpectEveryRowReachable(const RoomSetup& setup, const std::vector<ReachRow>& rows) {
  for (const ReachRow& row : rows) {
    SCOPED_TRACE(row.zone);
    RoomChapterRig rig{setup};
    rig.Begin(row.done);
    if (!row.zone.empty()) rig.OpenZone(row.zone);
    for (const std::string& object : row.objects) EXPECT_TRUE(rig.Reachable(object)) << object;
  }
}

}  // namespace testing_support
