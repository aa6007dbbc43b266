#pragma once
// The record chapter 3's play-through leaves once the story is won and the
// bonus announced: that play-through checks it, the bonus chapter's starts
// from it. Kept beside chapter 3's play-through.
#include <filesystem>
#include <fstream>

#include "game/shared/profile/profile_record.h"
#include "platform/log.h"
#include "platform/value.h"

namespace testing_support {

inline platform::Value StoryWonRecordValue() {
  const std::filesystem::path file = std::filesystem::path(HOG_TEST_FIXTURES).parent_path() /
                                     "game" / "levels" / "level3" / "play" /
                                     "story_won_record.json";
  std::ifstream in(file);
  if (!in) return platform::Value();
  return platform::Value::parse(in, nullptr, false);
}

inline game::ProfileRecord StoryWonRecord(platform::Log& log) {
  return game::ProfileRecordFromValue(StoryWonRecordValue(), log);
}

}  // namespace testing_support
