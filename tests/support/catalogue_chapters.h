#pragma once
// The story chapters the chapter tests run over: every built chapter of the
// game's catalogue, with the fixture second chapter built in chapter 2's
// place, each on the assets it plays on. A chapter whose folder is not in
// the game's assets brings its own, laid over a copy of the game's.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/second_chapter/second_chapter.h"
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "support/temp_dir.h"

namespace testing_support {

struct CatalogueChapter {
  const game::ChapterSpec* spec = nullptr;
  // The chapter's own assets folder; empty: its data is in the game's.
  std::filesystem::path own_assets = {};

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

// The game's catalogue with the fixture second chapter in chapter 2's place.
inline std::vector<CatalogueChapter> CatalogueChapters() {
  namespace fs = std::filesystem;
  const fs::path fixture = fs::path(HOG_TEST_FIXTURES) / "second_chapter" / "assets";
  std::vector<CatalogueChapter> out;
  const std::shared_ptr<const game::ChapterCatalogue> catalogue = CatalogueWithSecondChapter();
  for (const game::ChapterEntry& entry : catalogue->Entries()) {
    if (!entry.spec) continue;
    const bool own = entry.spec == &SecondChapterSpec();
    out.push_back({.spec = entry.spec, .own_assets = own ? fixture : fs::path()});
  }
  return out;
}

// The name of a parameterised case.
inline std::string CatalogueChapterName(const CatalogueChapter& chapter) { return chapter.Name(); }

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
