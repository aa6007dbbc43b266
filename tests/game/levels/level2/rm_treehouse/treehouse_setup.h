#pragma once
// The tree house first in a stand-in start, with the nest box's scene real
// and chapter 3 as the game installs it after, past its opening video.
#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The tree house's opening video.
constexpr double kTreeHouseEntrance = 5.0;

inline RoomSetup TreeHouseSetup() {
  return {.chapter = game::level2::Level2Spec(),
          .room = "rm_treehouse",
          .real = {"ho_honest"},
          .more = NextChapterModules(game::level2::Level2Spec()),
          .more_folders = NextChapterFolders(game::level2::Level2Spec()),
          .entrance = kTreeHouseEntrance};
}

}  // namespace testing_support
