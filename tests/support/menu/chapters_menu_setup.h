#pragma once
// The fixture menu world over real chapters of the game: their modules and
// scene data, their replay rows in catalogue order, as the install lays
// them out, with the menu rooms named loaded.
#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/menu/menu_world_rig.h"

namespace testing_support {

// The tables outlive the world: they are the catalogue's.
using ChapterTables = std::vector<const game::ChapterSpec*>;

// The chapter's place in the game's catalogue; 1 for a chapter not in it.
inline int CatalogueOrderOf(const game::ChapterSpec& spec) {
  const int order = game::DefaultChapterCatalogue()->OrderOf(spec.name);
  return order > 0 ? order : 1;
}

// The chapters' asset folders: a built chapter's from the game's assets, a
// test chapter's own laid over them.
inline MenuWorldSetup ChaptersMenuSetup(const ChapterTables& chapters,
                                        std::vector<std::string> rooms) {
  std::vector<std::string> folders;
  std::vector<std::filesystem::path> laid_over;
  for (const game::ChapterSpec* spec : chapters) {
    const CatalogueChapter* test = TestChapterOf(*spec);
    if (test)
      laid_over.push_back(test->own_assets);
    else
      folders.push_back("levels/" + spec->name);
  }
  return {.rooms = std::move(rooms),
          .content =
              [chapters](platform::ModuleRegistry& registry, ChapterJournal&) {
                for (const game::ChapterSpec* spec : chapters)
                  game::RegisterChapterModules(registry, *spec);
              },
          .replays =
              [chapters](game::ReplayCatalogue& replays) {
                for (const game::ChapterSpec* spec : chapters)
                  replays.AddChapter(game::ReplayRowsOf(*spec, CatalogueOrderOf(*spec)));
              },
          .folders = std::move(folders),
          .laid_over = std::move(laid_over)};
}

}  // namespace testing_support
