// The story record at the start of every chapter of the tests' catalogue, as
// a saved game stands there: set in the chapter at its start room, with the
// story chapters before it in its own story done and none of its own rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/chapter/catalogue_chapters.h"
#include "support/platform/saved_profiles.h"

namespace {

using testing_support::CatalogueChapter;

// The chapters that go by their own names: a test chapter in the place of
// a built one is that one's by name.
std::vector<CatalogueChapter> ChaptersByTheirNames() {
  std::vector<CatalogueChapter> out;
  for (const CatalogueChapter& chapter : testing_support::CatalogueChapters())
    if (chapter.label.empty()) out.push_back(chapter);
  return out;
}

class ChapterStoryRecordTest : public ::testing::TestWithParam<CatalogueChapter> {};

TEST_P(ChapterStoryRecordTest, StandsAtItsStartRoomWithOnlyTheStoryBeforeItDone) {
  const game::ChapterSpec& spec = *GetParam().spec;
  const game::ProfileRecord record = testing_support::StoryRecordAtStartOf(spec.name);
  const game::ProgressSet& set = record.progress.at("std");
  EXPECT_EQ(set.common.chapter, spec.name);
  EXPECT_EQ(set.common.currentroom, spec.start_room);
  bool before = true;
  for (const game::ChapterSpec* in_story : testing_support::PlayOrderOf(*StoryOf(GetParam()))) {
    if (in_story == &spec) before = false;
    if (in_story->progress_type != "std") continue;
    for (const std::string& event : testing_support::WalkthroughEventsOf(in_story->name)) {
      const auto entry = set.events.find(event);
      const bool done = entry != set.events.end() && entry->second.done == 1;
      EXPECT_EQ(done, before) << in_story->name << ": " << event;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterStoryRecordTest,
                         ::testing::ValuesIn(ChaptersByTheirNames()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
