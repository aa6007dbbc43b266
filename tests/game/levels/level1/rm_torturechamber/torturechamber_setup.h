#pragma once
// The chamber first in a stand-in start, with its mechanism's game real and
// the fixture's next chapter where the chapter's end leads.
#include "game/levels/level1/level1_table.h"
#include "support/chapter/next_chapter.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The chamber's entrance sequence.
constexpr double kChamberEntrance = 2.0;

inline RoomSetup TortureChamberSetup() {
  return {.chapter = game::level1::Level1Spec(),
          .room = "rm_torturechamber",
          .real = {"mg_mgturningmechanism"},
          .more = NextChapterRegistration(),
          .laid_over = {NextChapterAssets()}};
}

}  // namespace testing_support
