#pragma once
// At a reload point of a play-through: what the room and its open zone
// show, the bar and the progress are the same after the quit and the next
// run (given a moment: a room may replay an animation as it loads), the
// zone opened again by its gate; then the zone is left as it was for the
// script.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/play/play_rig.h"
#include "support/play/play_script_runner.h"
#include "support/play/play_snapshot.h"

namespace testing_support {

inline void CompareAcrossTheReload(PlayRig& rig, const std::string& point,
                                   const PlayScriptRunner::Restart& restart) {
  SCOPED_TRACE(point);
  const std::string room = rig.hubs().common.GetCurrentRoom().value_or("");
  const std::optional<std::string> zone = rig.hubs().common.GetCurrentSubRoom();
  SnapshotScope scope{.room = room};
  if (zone) scope.zones.push_back(*zone);
  const PlaySnapshot before = TakePlaySnapshot(rig, scope);
  restart();
  rig.Wait(1.5);
  const std::string gate = zone ? "gzz_" + room.substr(3) + "_" + zone->substr(3) : "";
  if (zone) {
    EXPECT_TRUE(rig.platform().Click(gate)) << gate;
    rig.Wait(3.0);
  }
  EXPECT_TRUE(SameSnapshot(before, TakePlaySnapshot(rig, scope)));
  if (zone) {
    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
    rig.Wait(2.0);
  }
}

}  // namespace testing_support
