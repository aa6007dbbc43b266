#pragma once
// Chapter 1's modules and replay rows, registered from its table as the
// install does, for rigs that build their own registry.
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/level1/level1_table.h"

namespace testing_support {

inline void RegisterLevel1Modules(platform::ModuleRegistry& registry) {
  game::RegisterChapterModules(registry, game::level1::Level1Spec());
}

inline void AddLevel1Replays(game::ReplayCatalogue& replays) {
  replays.AddChapter(game::ReplayRowsOf(game::level1::Level1Spec(), 1));
}

}  // namespace testing_support
