#pragma once
// The chapter's collectibles list, read from its rooms' own rows: each room
// writes its puzzle piece and collectible item once, in its collectibles row.
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"

namespace game {

// In the rooms' load order; a room with neither a piece nor an item, a row
// without a factory (a test's table cut short) or a room module not on the
// room runner has no row.
std::vector<CollectibleRow> ChapterCollectibles(const ChapterSpec& spec);

}  // namespace game
