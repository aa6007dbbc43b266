#pragma once
// The record the story's last chapter's play-through leaves once the story
// is won and the bonus announced: that play-through checks it, the bonus
// chapter's starts from it. Kept beside that play-through.
#include <filesystem>
#include <fstream>

#include "game/shared/profile/profile_record.h"
#include "support/chapter/catalogue_chapters.h"
#include "platform/log.h"
#include "platform/value.h"

namespace testing_support {

// The story's last chapter in the order of play.
inline std::string StoryEndChapter() {
  std::string last;
  for (const game::ChapterSpec* chapter : ChaptersInPlayOrder())
    if (chapter->progress_type == "std") last = chapter->name;
  return last;
}

inline platform::Value StoryWonRecordValue() {
  const std::filesystem::path file = std::filesystem::path(HOG_TEST_FIXTURES).parent_path() /
                                     "game" / "levels" / StoryEndChapter() / "play" /
                                     "story_won_record.json";
  std::ifstream in(file);
  if (!in) return platform::Value();
  return platform::Value::parse(in, nullptr, false);
}

inline game::ProfileRecord StoryWonRecord(platform::Log& log) {
  return game::ProfileRecordFromValue(StoryWonRecordValue(), log);
}

}  // namespace testing_support
