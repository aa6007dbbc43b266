#include "game/levels/common/handlers/chapter_jump.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/services_records.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/common/developer_jump.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr int kFKeyBase = 111;
constexpr int kLastStoryKey = 3;
constexpr int kBonusKey = 4;
constexpr std::string_view kBonusChapter = "levelext";

ProgressSet FreshSet(bool gamestart, bool gamewin, std::string chapter) {
  ProgressSet set;
  set.common.gamestart = gamestart;
  set.common.gamewin = gamewin;
  set.common.chapter = std::move(chapter);
  set.common.currentroom.reset();
  set.common.hinttimer = 0.0;
  return set;
}

std::optional<std::string> LevelOfKey(int number) {
  if (number >= 1 && number <= kLastStoryKey) return "level" + std::to_string(number);
  if (number == kBonusKey) return std::string(kBonusChapter);
  return std::nullopt;
}

}  // namespace

void ChapterJump::CheaterKeyPress(int key) {
  // The jump destroys story progress: developer builds only.
  if (!IsCheatBuild(world_.platform())) return;
  const int number = key - kFKeyBase;
  const std::optional<std::string> level = LevelOfKey(number);
  // The routing has traced a refused jump; the record stays as it was.
  if (!level || JudgeJump(world_, *level) != JumpVerdict::Go) return;
  if (number == kBonusKey)
    BonusChapter();
  else
    StoryChapter(number);
  ResetExtras();
}

void ChapterJump::StoryChapter(int number) {
  ProfileRecord& record = world_.record();
  record.currentprogress = "std";
  record.progress.insert_or_assign("std", FreshSet(true, false, "level" + std::to_string(number)));
  record.bonusunlock = false;
}

// The main story counts as won; the bonus chapter starts afresh.
void ChapterJump::BonusChapter() {
  ProfileRecord& record = world_.record();
  record.progress.insert_or_assign("std", FreshSet(false, true, "level1"));
  record.currentprogress = "ext";
  record.progress.insert_or_assign("ext", FreshSet(true, false, std::string(kBonusChapter)));
  record.bonusunlock = true;
}

void ChapterJump::ResetExtras() {
  ProfileRecord& record = world_.record();
  record.task_current = ProfileRecord{}.task_current;
  record.tutorial.reset();
  record.collect.reset();
  record.collectibles2.reset();
  ServicesRecords::InitAll(record, world_.platform());
}

}  // namespace game
