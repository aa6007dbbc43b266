#pragma once
// The bot's run on chapter 1 itself, as the test and the benchmark play it:
// the chapter's own modules and assets, a stand-in chapter 2 that notes the
// switch, and the collectible items picked up on the way.
#ifdef HOG_CHEATS

#include "support/bot_rig.h"
#include "support/level1_rig.h"
#include "support/chapter_stand_in.h"

namespace testing_support {

inline BotRunSetup Level1BotSetup() {
  const ChapterRigSetup chapter = Level1RigSetup();
  return {
      .assets_root = chapter.assets_root,
      .content =
          [content = chapter.content](platform::ModuleRegistry& registry, ChapterJournal& journal) {
            content(registry, journal);
            RegisterChapterStandIn(registry, journal, "level2");
          },
      // The collectible items are walkthrough rows too.
      .settings = {{"get_collect", "true"}}};
}

}  // namespace testing_support

#endif  // HOG_CHEATS
