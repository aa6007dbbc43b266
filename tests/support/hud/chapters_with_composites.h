#pragma once
// The catalogue's chapters on the game's assets that have composite items,
// for the tests every such chapter shares.
#include <vector>

#include "support/chapter/catalogue_chapters.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support {

inline std::vector<CatalogueChapter> ChaptersWithComposites() {
  std::vector<CatalogueChapter> out;
  for (const CatalogueChapter& chapter : CatalogueChapters())
    if (chapter.own_assets.empty() && !CompositesOf(*chapter.spec).empty()) out.push_back(chapter);
  return out;
}

}  // namespace testing_support
