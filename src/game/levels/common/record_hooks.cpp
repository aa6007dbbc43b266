/*
 * Fills in the parts of a profile record that depend on the chapter list, after a progress reset
 * or for a new profile.
 */
#include "game/levels/common/record_hooks.h"

#include <fmt/format.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/services_records.h"
#include "game/shared/world.h"

namespace game {

void RecordHooks::ProgressReset(const std::string& prg, const std::optional<ProgressCommon>& save) {
  ProfileRecord& record = world_.record();
  record.tutorial.reset();
  auto set = record.progress.find(prg);
  // A missing set is only logged; the tutorial, investigation and chapter counts are reset all the
  // same.
  if (set == record.progress.end()) {
    world_.log().Write(
        fmt::format("common_impl.ProgressReset: the profile has no progress set '{}'", prg));
  } else if (prg == "std") {
    set->second.common.chapter = world_.chapters().FirstOfType("std");
    // Only a story reset that carries a kept common record empties the hard-mode list.
    if (save) EmptyHardModeList();
  } else if (prg == "ext") {
    set->second.common.chapter = world_.chapters().FirstOfType("ext");
  } else if (prg == "scr") {
    set->second.common.chapter = "levelscr";
  }
  record.investigation = 1;
  // Every listed chapter's count goes to zero, whichever set was reset.
  for (const ChapterListing& chapter : world_.chapters().Listings())
    record.progress_count[chapter.name] = 0;
}

void RecordHooks::ProfileInit() { ServicesRecords::InitAll(world_.record(), world_.platform()); }

void RecordHooks::EmptyHardModeList() {
  std::optional<platform::Value>& achievements = world_.record().achievements;
  // Achievements that are absent or not shaped as expected are left untouched, and no "count"
  // object is created.
  if (!achievements || !achievements->is_object()) return;
  auto count = achievements->find("count");
  if (count == achievements->end() || !count->is_object()) return;
  (*count)["hard_mode"] = platform::Value::array();
}

}  // namespace game
