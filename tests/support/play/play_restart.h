#pragma once
// The player closes the window and plays on later: the closing notice the
// window sends (which saves), the next run of the game on the same data
// folder, and the chapter started again until it stands in its room with
// input free.
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/log.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

struct RestartWait {
  // The room the chapter must stand in again.
  std::string room;
  // Game seconds the chapter may take to get there.
  double bound = 30.0;
  // The chapter's start parameter.
  std::optional<std::string> param = std::nullopt;
  // Reads the closed run's log before the next run replaces it.
  std::function<void(const platform::Log&)> closed = {};
};

// The room's module is loaded and current, no switch is pending, the input
// lock is off and the room itself takes the pointer: the lock stays off
// through the room's entrance, while the room is not shown yet.
inline bool StandsInRoomWithInputFree(ChapterRig& rig, const std::string& room) {
  platform::Platform& p = rig.platform();
  auto* world = dynamic_cast<game::World*>(p.levels().Current());
  // Asked only of the chapter's world, so the menu's world is never asked
  // for a room it has no entry for.
  if (!world || p.levels().Pending() || !world->Has(room)) return false;
  const platform::Object* root = rig.scene().Find(room);
  return root && platform::TakesInput(rig.scene(), *root) &&
         world->hubs().common.GetCurrentRoom() == room && rig.InputFree();
}

// As the window's close does: Platform::Close sends the closing notice and
// saves. Then the next run starts the chapter; false when it is not back in
// the room with input free within the bound.
inline bool QuitAsWindowAndRestart(ChapterRig& rig, const RestartWait& wait) {
  rig.platform().Close();
  if (wait.closed) wait.closed(rig.platform().log());
  rig.Restart();
  rig.Start(wait.param);
  const int ticks = static_cast<int>(wait.bound / ChapterRig::kTick);
  for (int i = 0; i < ticks; ++i) {
    if (StandsInRoomWithInputFree(rig, wait.room)) return true;
    rig.platform().Tick();
  }
  return StandsInRoomWithInputFree(rig, wait.room);
}

}  // namespace testing_support
