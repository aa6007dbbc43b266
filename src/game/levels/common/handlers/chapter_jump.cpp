/*
 * Rewrites the profile record so that a chapter begins from scratch when its function key is
 * pressed. CheaterKeyPress maps the key to a catalogue entry and asks JudgeJump; only on Go does
 * StoryJump or BonusJump replace the progress sets, after which ResetExtras clears the rest.
 * Nothing in the record changes before both checks have passed.
 */
#include "game/levels/common/handlers/chapter_jump.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/services_records.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/common/developer_jump.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr int kFKeyBase = 111;
constexpr std::string_view kBonusType = "ext";

// Fields not named here keep the defaults of a new ProgressSet, so events of an earlier run do not
// carry over.
ProgressSet FreshSet(bool gamestart, bool gamewin, std::string chapter) {
  ProgressSet set;
  set.common.gamestart = gamestart;
  set.common.gamewin = gamewin;
  set.common.chapter = std::move(chapter);
  set.common.currentroom.reset();
  set.common.hinttimer = 0.0;
  return set;
}

const ChapterListing* ChapterOfKey(const ChapterDirectory& chapters, int number) {
  const std::vector<ChapterListing>& entries = chapters.Listings();
  // Places count from 1: key 112 gives 1 and entry 0, key 111 gives 0 and no chapter. Keys past
  // the end of the catalogue give none either.
  if (number < 1 || number > static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(number - 1)];
}

}  // namespace

void ChapterJump::CheaterKeyPress(int key) {
  // The jump destroys story progress: developer builds only.
  if (!IsCheatBuild(world_.platform())) return;
  const int number = key - kFKeyBase;
  // The null test must come first, as JudgeJump is given the chapter's name.
  const ChapterListing* chapter = ChapterOfKey(world_.chapters(), number);
  // The routing has traced a refused jump; the record stays as it was.
  if (!chapter || JudgeJump(world_, chapter->name) != JumpVerdict::Go) return;
  if (chapter->progress_type == kBonusType)
    BonusJump(chapter->name);
  else
    StoryJump(chapter->name);
  ResetExtras();
}

void ChapterJump::StoryJump(const std::string& chapter) {
  ProfileRecord& record = world_.record();
  record.currentprogress = "std";
  // Replaces the whole set under "std"; inserting without assigning would keep the old progress.
  record.progress.insert_or_assign("std", FreshSet(true, false, chapter));
  record.bonusunlock = false;
}

// The main story counts as won; the bonus chapter starts afresh.
void ChapterJump::BonusJump(const std::string& chapter) {
  ProfileRecord& record = world_.record();
  record.progress.insert_or_assign("std",
                                   FreshSet(false, true, world_.chapters().FirstOfType("std")));
  record.currentprogress = "ext";
  record.progress.insert_or_assign("ext", FreshSet(true, false, chapter));
  record.bonusunlock = true;
}

void ChapterJump::ResetExtras() {
  ProfileRecord& record = world_.record();
  // A default record supplies the starting value, so it need not be repeated here.
  record.task_current = ProfileRecord{}.task_current;
  record.tutorial.reset();
  record.collect.reset();
  record.collectibles2.reset();
  ServicesRecords::InitAll(record, world_.platform());
}

}  // namespace game
