#pragma once
// The stories the tests over whole stories run over: the game's own
// catalogue on its assets, then each test chapter of the tests' catalogue
// in its own story on its own assets, which joins by the test row its tests
// declare under its case's name.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/platform/temp_dir.h"

namespace testing_support {

struct CatalogueStory {
  // The case's name: "game", or the test chapter's.
  std::string name = "game";
  std::shared_ptr<const game::ChapterCatalogue> chapters = game::DefaultChapterCatalogue();
  std::filesystem::path own_assets = {};
  // The test chapter, whose row is read under the case's name; none for the
  // game's own story.
  const game::ChapterSpec* test_chapter = nullptr;
};

inline std::vector<CatalogueStory> CatalogueStories() {
  std::vector<CatalogueStory> out = {CatalogueStory{}};
  for (const CatalogueChapter& chapter : CatalogueChapters()) {
    const std::string name = CatalogueChapterName(chapter);
    if (!chapter.chapters || !FindChapterTestRow(name)) continue;
    out.push_back({.name = name,
                   .chapters = chapter.chapters,
                   .own_assets = chapter.own_assets,
                   .test_chapter = chapter.spec});
  }
  return out;
}

// For gtest's messages: the story's name.
inline std::ostream& operator<<(std::ostream& out, const CatalogueStory& story) {
  return out << story.name;
}

// The test row of a chapter of the story; none when its tests declared none.
inline const ChapterTestRow* RowIn(const CatalogueStory& story, const game::ChapterSpec& spec) {
  return FindChapterTestRow(&spec == story.test_chapter ? story.name : spec.name);
}

// The story's assets: the game's, with the test chapter's own laid over a
// copy of them.
inline std::filesystem::path AssetsOf(const TempDir& dir, const CatalogueStory& story) {
  return GameAssetsWith(dir, story.own_assets);
}

}  // namespace testing_support
