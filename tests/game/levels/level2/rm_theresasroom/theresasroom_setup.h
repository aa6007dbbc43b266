#pragma once
// Theresa's room first in a stand-in start, past the keeper's house zoom.
#include <filesystem>

#include "game/levels/level2/level2_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The keeper's house zoom of the first entry: in, its animation, out.
constexpr double kKeeperHouse = 5.0;

inline RoomSetup TheresasRoomSetup() {
  return {.chapter = game::level2::Level2Spec(),
          .room = "rm_theresasroom",
          // The crypt's folder, which the chapter's items name, until it is built.
          .laid_over = {std::filesystem::path(HOG_TEST_FIXTURES) / "theresasroom" / "assets"},
          .entrance = kKeeperHouse};
}

}  // namespace testing_support
