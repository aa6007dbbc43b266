#pragma once
// The study's tests start in the chapter's own start: a new game begins here.
#include "game/levels/level1/level1_table.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

// The study's intro, before the new task's dialog.
constexpr double kStudyIntro = 7.0;

inline RoomSetup MediumsStudySetup() {
  return {.chapter = game::level1::Level1Spec(),
          .room = "rm_mediumsstudy",
          .start = RoomStart::OwnChapter,
          .entrance = kStudyIntro};
}

}  // namespace testing_support
