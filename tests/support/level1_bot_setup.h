#pragma once
// The bot's run on chapter 1 itself, as the test and the benchmark play it:
// the chapter's own modules and assets, the real chapter 2 after it (chapter
// 3's stand-in after that), and the collectible items picked up on the way.
#ifdef HOG_CHEATS

#include "support/bot_rig.h"
#include "support/chapter_play.h"
#include "support/chapter_rig.h"

namespace testing_support {

inline BotRunSetup Level1BotSetup() {
  const ChapterRigSetup chapter = ChapterPlaySetup(GameChapter("level1"));
  return {.assets_root = chapter.assets_root,
          .content = chapter.content,
          // The collectible items are walkthrough rows too.
          .settings = {{"get_collect", "true"}}};
}

}  // namespace testing_support

#endif  // HOG_CHEATS
