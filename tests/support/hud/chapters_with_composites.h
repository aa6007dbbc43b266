#pragma once
// The catalogue's chapters that have composite items, the test chapters on
// their own assets among them, for the tests every such chapter shares.
#include <vector>

#include "support/chapter/catalogue_chapters.h"
#include "support/hud/chapter_inv_rig.h"

namespace testing_support {

inline std::vector<CatalogueChapter> ChaptersWithComposites() {
  std::vector<CatalogueChapter> out;
  for (const CatalogueChapter& chapter : CatalogueChapters())
    if (!CompositesOf(*chapter.spec).empty()) out.push_back(chapter);
  return out;
}

}  // namespace testing_support
