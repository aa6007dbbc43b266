#pragma once
// The story chapters the chapter tests run over: every built chapter of the
// game's catalogue, and the fixture second chapter beside them, each on the
// assets it plays on. A chapter whose folder is not in the game's assets
// brings its own, laid over a copy of the game's.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/second_chapter/second_chapter.h"
#include "fixtures/two_room_chapter/two_room_chapter.h"
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "support/platform/temp_dir.h"

namespace testing_support {

struct CatalogueChapter {
  const game::ChapterSpec* spec = nullptr;
  // The chapter's own assets folder; empty: its data is in the game's.
  std::filesystem::path own_assets = {};
  // The case's name when it differs from the chapter's.
  std::string label = {};
  // The story the chapter plays in; none: the game's own catalogue.
  std::shared_ptr<const game::ChapterCatalogue> chapters = {};

  const std::string& Name() const { return spec->name; }
  // Registers the chapter's modules, as the install does.
  void Register(platform::ModuleRegistry& registry) const {
    game::RegisterChapterModules(registry, *spec);
  }
};

// For gtest's messages: the chapter's name.
inline std::ostream& operator<<(std::ostream& out, const CatalogueChapter& chapter) {
  return out << chapter.Name();
}

// The game's built chapters, then the test chapters on their own assets:
// the fixture second chapter, which takes the name "level2", and the
// two-room chapter of its own name.
inline std::vector<CatalogueChapter> CatalogueChapters() {
  namespace fs = std::filesystem;
  std::vector<CatalogueChapter> out;
  for (const game::ChapterEntry& entry : game::DefaultChapterCatalogue()->Entries())
    if (entry.spec) out.push_back({.spec = entry.spec});
  out.push_back({.spec = &SecondChapterSpec(),
                 .own_assets = fs::path(HOG_TEST_FIXTURES) / "second_chapter" / "assets",
                 .label = "second_chapter",
                 .chapters = CatalogueWithSecondChapter()});
  out.push_back({.spec = &TwoRoomChapterSpec(),
                 .own_assets = fs::path(HOG_TEST_FIXTURES) / "two_room_chapter" / "assets",
                 .chapters = TwoRoomStory()});
  return out;
}

// A built chapter of the game's catalogue and its place there, from 1.
struct PlacedChapter {
  int order = 0;
  CatalogueChapter chapter;
};

// The game's built chapters, each with its place in the catalogue.
inline std::vector<PlacedChapter> BuiltChaptersByPlace() {
  std::vector<PlacedChapter> out;
  const auto& entries = game::DefaultChapterCatalogue()->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].spec)
      out.push_back({.order = static_cast<int>(i) + 1, .chapter = {.spec = entries[i].spec}});
  return out;
}

// A story's built chapters in the order of play: the story's by their
// places, then the bonus chapter after it.
inline std::vector<const game::ChapterSpec*> PlayOrderOf(const game::ChapterCatalogue& story) {
  std::vector<const game::ChapterSpec*> out;
  for (const game::ChapterEntry& entry : story.Entries())
    if (entry.spec) out.push_back(entry.spec);
  return out;
}

// The game's built chapters in the order of play.
inline std::vector<const game::ChapterSpec*> ChaptersInPlayOrder() {
  return PlayOrderOf(*game::DefaultChapterCatalogue());
}

// The story the chapter plays in.
inline std::shared_ptr<const game::ChapterCatalogue> StoryOf(const CatalogueChapter& chapter) {
  return chapter.chapters ? chapter.chapters : game::DefaultChapterCatalogue();
}

// The test chapter of this table that brings its own assets; none for a
// chapter of the game's.
inline const CatalogueChapter* TestChapterOf(const game::ChapterSpec& spec) {
  static const std::vector<CatalogueChapter> chapters = CatalogueChapters();
  for (const CatalogueChapter& chapter : chapters)
    if (chapter.spec == &spec && !chapter.own_assets.empty()) return &chapter;
  return nullptr;
}

// The name of a parameterised case.
inline std::string CatalogueChapterName(const CatalogueChapter& chapter) {
  return chapter.label.empty() ? chapter.Name() : chapter.label;
}

// The game's own assets with `own` laid over a copy of them, in `dir`; with
// no folder of its own, the game's assets as they are.
inline std::filesystem::path GameAssetsWith(const TempDir& dir, const std::filesystem::path& own) {
  namespace fs = std::filesystem;
  if (own.empty()) return HOG_SOURCE_ASSETS;
  const fs::path to = dir.path() / "assets";
  constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::create_directories(to);
  fs::copy(HOG_SOURCE_ASSETS, to, kCopy);
  fs::copy(own, to, kCopy);
  return to;
}

inline std::filesystem::path AssetsOf(const TempDir& dir, const CatalogueChapter& chapter) {
  return GameAssetsWith(dir, chapter.own_assets);
}

}  // namespace testing_support
