#pragma once
// The bot's run on chapter 2, as the test and the benchmark play it: a
// profile as chapter 1's end leaves it, the chapter's own modules and
// assets, chapter 3's stand-in that notes the switch, and the collectible
// items picked up on the way.
#ifdef HOG_CHEATS

#include "support/bot_rig.h"
#include "support/chapter_play.h"
#include "support/chapter_rig.h"
#include "support/chapter_stand_in.h"

namespace testing_support {

inline BotRunSetup Level2BotSetup() {
  return {.assets_root = HOG_SOURCE_ASSETS,
          .content = ChapterPlayContent(GameChapter("level2")),
          .chapter = "level2",
          .settings = {{"get_collect", "true"}},
          .start_record = [](ChapterRig& rig) {
            return ChapterStartRecord(rig.Table()).value_or(game::ProfileRecord{});
          }};
}

}  // namespace testing_support

#endif  // HOG_CHEATS
