#pragma once
// Chapter 2 as a player meets it after chapter 1: the chapter's own modules
// and assets, chapter 3's stand-in noting the switch, and the record chapter
// 1's end leaves, with any of chapter 2's events done on top.
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter_stand_in.h"
#include "support/level1_rig.h"
#include "support/level2_rig.h"
#include "support/play_rig.h"

namespace testing_support {

inline ChapterRigSetup Level2PlayChapter() {
  ChapterRigSetup setup = Level2RigSetup();
  setup.stand_ins = {};
  setup.content = [](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    RegisterLevel2Modules(registry);
    RegisterChapterStandIn(registry, journal, "level3");
  };
  return setup;
}

inline PlaySetup Level2PlaySetup(const platform::DeviceProfile& device = {}) {
  return {.device = device, .chapter = Level2PlayChapter()};
}

// The events of a chapter's walkthrough file on the game's own assets.
inline std::vector<std::string> WalkthroughEvents(ChapterRig& rig, const std::string& chapter) {
  std::vector<std::string> events;
  for (const game::ProgressRow& row :
       game::LoadWalkthroughFile(rig.platform().loader(), rig.platform().log(),
                                 {.assets_root = HOG_SOURCE_ASSETS,
                                  .file = game::WalkthroughFileOf(chapter)})
           .rows)
    events.push_back(row.event);
  return events;
}

struct Level2Saved {
  // Chapter 2's events done besides chapter 1's.
  std::vector<std::string> done = {};
  std::string room = "rm_villagesquare";
};

// Casual mode, chapter 1 finished, chapter 2 next.
inline game::ProfileRecord Level2StartRecord(ChapterRig& rig, const Level2Saved& saved = {}) {
  game::ProfileRecord record;
  record.gamemode = static_cast<int>(game::GameMode::casual);
  record.currentprogress = "std";
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = "level2";
  set.common.currentroom = saved.room;
  for (const std::string& e : WalkthroughEvents(rig, "level1")) set.events[e].done = 1;
  for (const std::string& e : saved.done) set.events[e].done = 1;
  return record;
}

}  // namespace testing_support
