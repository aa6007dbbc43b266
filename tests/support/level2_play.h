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

// The tutorial as chapter 1's end leaves it: accepted, its pages of chapter
// 1 shown, those it never reached still to come.
inline platform::Value TutorialAfterLevel1() {
  platform::Value pages = platform::Value::object();
  for (const char* page :
       {"tutorial_achievements", "tutorial_collectibles", "tutorial_collectibles2",
        "tutorial_deploy", "tutorial_dlg", "tutorial_hint", "tutorial_ho", "tutorial_ho1",
        "tutorial_ho2", "tutorial_location", "tutorial_map_1", "tutorial_map_2",
        "tutorial_minigame", "tutorial_page_1", "tutorial_page_2", "tutorial_page_3_1",
        "tutorial_start"})
    pages[page] = {{"shown", 1}};
  for (const char* page : {"tutorial_ho3", "tutorial_miniho1", "tutorial_miniho2",
                           "tutorial_miniho3", "tutorial_page_3_2", "tutorial_task"})
    pages[page] = {{"shown", 0}};
  return {{"done", 0},
          {"start", 1},
          {"state", {{"currentpage", "tutorial_ho2"}, {"no", 0}, {"pages", pages}}}};
}

// Chapter 1's six pieces and three collectibles, as its end leaves them.
inline void FindsOfLevel1(game::ProfileRecord& record) {
  platform::Value pieces = {{"count", 6}};
  for (int n = 1; n <= 24; ++n)
    pieces["get_collect2_obj_" + std::to_string(n)] = {{"done", n <= 6}};
  record.collectibles2 = pieces;
  record.collect = platform::Value{{"objects_name", {"1_1", "1_2", "1_3"}}};
}

// Casual mode, chapter 1 finished, chapter 2 next.
inline game::ProfileRecord Level2StartRecord(ChapterRig& rig, const Level2Saved& saved = {}) {
  game::ProfileRecord record;
  record.gamemode = static_cast<int>(game::GameMode::casual);
  record.tutorial = TutorialAfterLevel1();
  record.task_current = "task1_12";
  FindsOfLevel1(record);
  record.currentprogress = "std";
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = "level2";
  set.common.currentroom = saved.room;
  for (const std::string& e : WalkthroughEvents(rig, "level1")) set.events[e].done = 1;
  // The map played its clouds over the rooms it opened.
  for (const char* e : {"opn_abandonedhall", "opn_castlekitchen"}) set.events[e].anm_map = true;
  for (const std::string& e : saved.done) set.events[e].done = 1;
  return record;
}

}  // namespace testing_support
